// The program's start: from starting the process to its first painted main window, and the
// peak memory by then, against a bare Qt window of the same size with a media player built
// the same way (QMediaPlayer with a QAudioOutput). Each run is a fresh process; the program
// starts as on a first start, with an empty per-user folder. The ratio is printed at the end.
//
// The program is put together here as main() puts it together, with its real clock, players,
// power, shell and view; the tray and the windows port are fakes that only record.
#include "core/program/program.h"
#include "platform/desktop_shell.h"
#include "platform/logind_power.h"
#include "platform/paths.h"
#include "platform/qt_audio_player.h"
#include "platform/system_clock.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"
#include "ui/main_window_view.h"
#include "ui/notice_window.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace zelvan;

constexpr int kRuns = 5;

// Ends the process with one line, "painted PEAK_KIB", at the first paint of the watched window.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget &window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [] {
                rusage usage {};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("painted %ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

struct MediaPlayer {
    QAudioOutput output;
    QMediaPlayer player;
    MediaPlayer() { player.setAudioOutput(&output); }
};

int runBareWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(670, 485);
    MediaPlayer player;
    FirstPaint watch(window);
    window.show();
    return QApplication::exec();
}

int runProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const std::filesystem::path programFolder = ZELVAN_PROGRAM_DIR;
    QDir::setCurrent(QStringLiteral(ZELVAN_PROGRAM_DIR));
    const std::filesystem::path userFolder = platform::userFolder();
    std::filesystem::create_directories(userFolder);

    auto splash = std::make_unique<ui::NoticeWindow>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    ui::MainWindow window;
    window.shareButtonFace();
    splash.reset();

    platform::SystemClock clock;
    platform::QtAudioPlayer athanPlayer, secondaryPlayer;
    test::FakeTray tray;
    test::FakeWindows windows;
    platform::LogindPower power;
    platform::DesktopShell shell;
    ui::MainWindowView view(window);
    Program program(
        ProgramPorts {clock, athanPlayer, secondaryPlayer, tray, windows, power, shell, view},
        ProgramPaths {programFolder, userFolder});

    FirstPaint watch(window);
    window.show();
    QTimer::singleShot(0, &window, [&program] { program.RunShowSequence(); });
    return QApplication::exec();
}

// Starts this program in the given mode; the wall time to its line and its peak memory.
struct Run {
    double seconds;
    double peakMiB;
};

Run startChild(const char *mode)
{
    test::TempDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", QString::fromStdString(home.path().string()));
    if (!env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(QProcess::nullDevice()); // the sound system's complaints
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    Run run {0, 0};
    while (child.waitForReadyRead(30000)) {
        if (!child.canReadLine())
            continue;
        const QByteArray line = child.readLine().trimmed();
        run.seconds = timer.nsecsElapsed() / 1e9;
        if (line.startsWith("painted "))
            run.peakMiB = line.mid(8).toDouble() / 1024.0;
        break;
    }
    child.waitForFinished(30000);
    return run;
}

std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> g_runs;

void startUp(benchmark::State &state, const char *mode)
{
    auto &[times, peaks] = g_runs[mode];
    for (auto _ : state) {
        const Run run = startChild(mode);
        if (run.seconds <= 0) {
            state.SkipWithError("the child did not paint its window");
            return;
        }
        state.SetIterationTime(run.seconds);
        times.push_back(run.seconds);
        peaks.push_back(run.peakMiB);
    }
    state.counters["peak_MiB"] = *std::max_element(peaks.begin(), peaks.end());
}

BENCHMARK_CAPTURE(startUp, bare_window_with_player, "--bare-window")
    ->UseManualTime()
    ->Iterations(kRuns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUp, program, "--program")
    ->UseManualTime()
    ->Iterations(kRuns)
    ->Unit(benchmark::kMillisecond);

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "--bare-window")
        return runBareWindow(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--program")
        return runProgram(argc, argv);

    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Every start of every repetition counts once; the summary says how many there were.
    const auto &bare = g_runs["--bare-window"];
    const auto &program = g_runs["--program"];
    const double bareMs = median(bare.first) * 1000, programMs = median(program.first) * 1000;
    const double bareMiB = median(bare.second), programMiB = median(program.second);
    if (bareMs > 0 && bareMiB > 0) {
        std::printf("start to first paint, medians of %zu and %zu starts: program %.0f ms, bare "
                    "window %.0f ms, ratio %.2f\n",
            program.first.size(), bare.first.size(), programMs, bareMs, programMs / bareMs);
        std::printf("peak memory, medians of the same starts: program %.1f MiB, bare window %.1f "
                    "MiB, ratio %.2f\n",
            programMiB, bareMiB, programMiB / bareMiB);
        std::printf("(in-process with a fake tray; scripts/footprint.sh measures the program as "
                    "a user starts it)\n");
    }
    return 0;
}
