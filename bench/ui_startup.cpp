// Start-up to the first painted main window, and the peak memory by then: the program as a user
// starts it (build/bin/zelvan from a fresh per-user folder, with its splash, tray, one-copy
// check and players) against the two floor windows of bench/bare (a bare Qt window with a tray
// icon and a media player, and the same with one label of Arabic text). Every start is a fresh
// process with first_paint_probe preloaded, which ends it at its first paint of the main window;
// the subjects take turns in every round, so a busy spell falls on all of them. Offscreen
// unless QT_QPA_PLATFORM says otherwise, so there is no tray host: the program runs as it does
// without one. scripts/footprint.sh measures the same on a virtual screen with a tray host,
// and later memory and wake-ups.
//
//   bench_ui_startup [--runs N]     (default 9)
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Subject {
    const char *name;
    QString program;
    QStringList arguments;
    QString directory;
    std::vector<double> milliseconds;
    std::vector<double> peakMiB;
};

// One start: the wall time to the probe's line and the peak memory it reported; false when
// the process ended without painting.
bool startOnce(Subject &subject)
{
    zelvan::test::TempDir home;
    const QString folder = QString::fromStdString(home.path().string());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", folder + "/data");
    env.insert("XDG_CONFIG_HOME", folder + "/config");
    env.insert("XDG_RUNTIME_DIR", folder);
    env.insert(
        "LD_PRELOAD", QStringLiteral(ZELVAN_BINARY_DIR "/bench/bare/libfirst_paint_probe.so"));
    if (!env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(subject.directory);
    child.setStandardErrorFile(QProcess::nullDevice()); // the sound system's complaints
    QElapsedTimer timer;
    timer.start();
    child.start(subject.program, subject.arguments);
    bool painted = false;
    while (!painted && child.waitForReadyRead(30000)) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (!line.startsWith("painted "))
                continue;
            subject.milliseconds.push_back(timer.nsecsElapsed() / 1e6);
            subject.peakMiB.push_back(line.mid(8).toDouble() / 1024.0);
            painted = true;
            break;
        }
    }
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished();
    }
    return painted;
}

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
    int runs = 9;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_ui_startup [--runs N]\n");
            return 2;
        }
    }
    QCoreApplication app(argc, argv);

    const QString bare = QStringLiteral(ZELVAN_BINARY_DIR "/bench/bare/bare_window");
    const QString bareFolder = QStringLiteral(ZELVAN_BINARY_DIR "/bench/bare");
    std::vector<Subject> subjects {
        {"bare", bare, {}, bareFolder, {}, {}},
        {"arabic", bare, {"--arabic"}, bareFolder, {}, {}},
        {"program", QStringLiteral(ZELVAN_PROGRAM_DIR "/zelvan"), {},
            QStringLiteral(ZELVAN_PROGRAM_DIR), {}, {}},
    };
    for (int round = 0; round < runs; ++round) {
        for (Subject &subject : subjects) {
            if (!startOnce(subject)) {
                std::fprintf(stderr, "%s did not paint its main window\n", subject.name);
                return 1;
            }
        }
    }

    std::printf("start to first paint of the main window, and peak memory by then; medians of %d "
                "starts each:\n",
        runs);
    for (const Subject &subject : subjects)
        std::printf("  %-8s %7.0f ms %7.1f MiB\n", subject.name, median(subject.milliseconds),
            median(subject.peakMiB));
    const Subject &program = subjects[2];
    for (int floor = 0; floor < 2; ++floor) {
        const Subject &against = subjects[std::size_t(floor)];
        std::printf("  program / %-6s  time %.2f  memory %.2f\n", against.name,
            median(program.milliseconds) / median(against.milliseconds),
            median(program.peakMiB) / median(against.peakMiB));
    }
    return 0;
}
