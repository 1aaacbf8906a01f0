// instance_peer primary [--spawn-child]
//   Becomes the running copy and prints "primary" (or "not-primary" and exits 3).
//   With --spawn-child it starts a detached "sleep 30" and prints "child PID", the
//   way the program opens a browser that outlives it. Answers "show" requests with
//   the program's protocol, printing "brought-forward" when it brings its window
//   forward. Commands on standard input, one per line:
//     confirmation-shown  the exit confirmation has now been shown (prints "ok")
//     hang                stops serving: blocks its event loop for good ("hanging")
//     quit                ends normally
// instance_peer second [TIMEOUT_MS]
//   A second start: prints "became-primary" and exits 4 if no copy was running;
//   otherwise asks "show" and prints "answer TEXT" or "no-answer", then "notice" or
//   "silent" for what the program would do next, and exits 0.
#include "platform/paths.h"
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QThread>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

const std::string kTitle = "Zelvan - الإصدار الثالث 3.3";

// The per-user data folder the program would use, made as the program makes it.
std::filesystem::path dataFolder()
{
    const std::filesystem::path folder = zelvan::platform::userFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int runPrimary(QCoreApplication &app, bool spawnChild)
{
    zelvan::platform::SingleInstance instance(kTitle, dataFolder());
    if (!instance.tryBecomePrimary()) {
        say("not-primary");
        return 3;
    }
    bool confirmationShown = false;
    instance.setRequestHandler([&confirmationShown](const std::string &request) {
        return zelvan::platform::answerRequest(
            request, confirmationShown, [] { say("brought-forward"); });
    });
    say("primary");

    if (spawnChild) {
        qint64 pid = 0;
        if (!QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("30")}, {}, &pid))
            return 5;
        say("child " + std::to_string(pid));
    }

    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[256];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(chunk, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string command = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (command == "confirmation-shown") {
                confirmationShown = true;
                say("ok");
            } else if (command == "hang") {
                say("hanging");
                for (;;)
                    QThread::sleep(60);
            } else if (command == "quit") {
                app.quit();
            }
        }
    });
    return app.exec();
}

int runSecond(int timeoutMs)
{
    zelvan::platform::SingleInstance instance(kTitle, dataFolder());
    if (instance.tryBecomePrimary()) {
        say("became-primary");
        return 4;
    }
    const std::optional<std::string> answer
        = instance.askPrimary(std::string(zelvan::platform::kShowRequest), timeoutMs);
    say(answer ? "answer " + *answer : "no-answer");
    say(zelvan::platform::secondStartShowsNotice(answer) ? "notice" : "silent");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args[1] == QStringLiteral("primary"))
        return runPrimary(app, args.contains(QStringLiteral("--spawn-child")));
    if (args.size() >= 2 && args[1] == QStringLiteral("second"))
        return runSecond(args.size() >= 3 ? args[2].toInt() : 3000);
    std::fprintf(stderr, "usage: instance_peer primary [--spawn-child] | second [TIMEOUT_MS]\n");
    return 2;
}
