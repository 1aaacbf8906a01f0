// Windows the program opens while it runs, each over a real program object (fake clock, tray,
// players and windows port; the built database; a settings file in a temporary per-user folder,
// as a first start leaves it):
//  - the options dialog opened (built, loaded from the settings file, shown, first paint) and
//    closed with "خروج"; and opened, one value changed, applied with "موافق" (the settings file
//    written) and closed;
//  - a du'a window built and shown with its text (the stored number read, the next one written,
//    the text fitted), to its first paint, then taken down: an entry of middle length and the
//    longest entry, drawn in the small size.
// "first" runs draw the windows' pictures afresh each time, as the first opening in a run does;
// "again" runs find them in the picture cache. Offscreen; times in milliseconds. The time
// column is the wall time a user waits, flushes of the settings file to disk included (the du'a
// window writes one, applying the options one for each step); the CPU column leaves them out.
#include "core/program_fakes.h"
#include "ui/dua_window.h"
#include "ui/options_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QPixmapCache>
#include <QSpinBox>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zelvan;

// Quits the loop at the watched window's first paint; the children's paints of the same
// update are done before the loop returns.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget &window, QEventLoop &loop)
        : m_loop(loop)
    {
        window.installEventFilter(this);
    }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            m_loop.quit();
        }
        return false;
    }

private:
    QEventLoop &m_loop;
    bool m_painted = false;
};

// Shows the window and runs the event loop until it has been painted once (at most 5 s).
bool showAndPaint(QWidget &window)
{
    QEventLoop loop;
    FirstPaint watch(window, loop);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(5000);
    window.show();
    if (!watch.painted())
        loop.exec();
    return watch.painted();
}

// A program that has started once: the full settings file written, today's times loaded.
struct StartedProgram : test::ProgramFakes {
    StartedProgram()
        : ProgramFakes(DateTime::fromCivil({2026, 3, 10, 9, 15, 2, 0}))
    {
        for (const char *sound : {"Bird.mp3", "Water.mp3"})
            std::filesystem::copy_file(
                std::filesystem::path(ZELVAN_PROGRAM_DIR) / sound, folders.programDir / sound);
        program = makeProgram();
        program->RunShowSequence();
    }

    std::unique_ptr<Program> program;
};

QtMessageHandler defaultMessageHandler = nullptr;

enum class Pictures { First, Again };
enum class Ending { Exit, ApplyChange };

void optionsDialog(benchmark::State &state, Ending ending, Pictures pictures)
{
    StartedProgram started;
    const ui::ButtonFace face {QStringLiteral("button_small")};
    int minutes = 5;
    for (auto _ : state) {
        if (pictures == Pictures::First)
            QPixmapCache::clear();
        ui::OptionsDialog dialog(*started.program, face);
        if (!showAndPaint(dialog)) {
            state.SkipWithError("the options dialog was not painted");
            return;
        }
        const char *button = "exitButton";
        if (ending == Ending::ApplyChange) {
            // A value that differs from the file's, so that the file is written.
            minutes = minutes == 5 ? 6 : 5;
            dialog.findChild<QSpinBox *>(QStringLiteral("fajrBeforeMinutes"))->setValue(minutes);
            button = "okButton";
        }
        dialog.findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
        if (dialog.isVisible() || !started.folders.windows.errorReports.empty()) {
            state.SkipWithError("the options dialog did not close cleanly");
            return;
        }
    }
    if (ending == Ending::ApplyChange
        && started.stored(keys::BeforAdnTmBF) != std::to_string(minutes))
        state.SkipWithError("the settings file does not hold the applied value");
}

BENCHMARK_CAPTURE(optionsDialog, opened_closed_first, Ending::Exit, Pictures::First)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(optionsDialog, opened_closed_again, Ending::Exit, Pictures::Again)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(optionsDialog, opened_applied_closed_first, Ending::ApplyChange, Pictures::First)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(optionsDialog, opened_applied_closed_again, Ending::ApplyChange, Pictures::Again)
    ->Unit(benchmark::kMillisecond);

void duaWindow(benchmark::State &state, const char *number, Pictures pictures)
{
    StartedProgram started;
    for (auto _ : state) {
        state.PauseTiming();
        started.store(keys::PrayNumber, number);
        if (pictures == Pictures::First)
            QPixmapCache::clear();
        state.ResumeTiming();
        auto window = std::make_unique<ui::DuaWindow>(*started.program);
        if (!showAndPaint(*window) || window->duaText().isEmpty()) {
            state.SkipWithError("the du'a window was not painted with its text");
            return;
        }
        window.reset();
    }
}

// Entry 25 is of the corpus's middle length; entry 137 is the longest, drawn in the small size.
BENCHMARK_CAPTURE(duaWindow, middle_entry_first, "25", Pictures::First)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(duaWindow, middle_entry_again, "25", Pictures::Again)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(duaWindow, longest_entry_again, "137", Pictures::Again)
    ->Unit(benchmark::kMillisecond);

// The offscreen platform warns each time a window that stays on top is shown; the windows
// are fine, and the warnings would bury the figures.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support raise()")))
        return;
    defaultMessageHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultMessageHandler = qInstallMessageHandler(dropRaiseWarnings);
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
