// The Qt platform the program runs with: through XWayland (xcb) in a Wayland session where the
// user chose no platform, Qt's own choice otherwise. The real program is started on a private
// X display, once as in an X11 session and once as in a Wayland one (WAYLAND_DISPLAY set,
// QT_QPA_PLATFORM unset): both times its windows appear on the X display, carrying the class
// the desktop entry names (StartupWMClass), and it says nothing about it.
#include "platform/display_platform.h"
#include "support/qt/desktop_session.h"
#include "support/temp_dir.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

namespace zelvan::test {
namespace {

using platform::chosenPlatform;

TEST(DisplayPlatform, XWaylandOnlyWhenTheSessionIsWaylandAndNothingWasChosen)
{
    using Env = std::map<std::string, std::string>;
    const struct {
        const char *what;
        Env environment;
        std::vector<std::string> arguments;
        std::optional<std::string> expected;
    } cases[] = {
        {"X11 session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, {}, std::nullopt},
        {"Wayland display", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, "xcb"},
        {"Wayland session type", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}}, {}, "xcb"},
        {"platform chosen",
            {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "w"}, {"QT_QPA_PLATFORM", "wayland"}}, {},
            std::nullopt},
        {"empty choice", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "w"}, {"QT_QPA_PLATFORM", ""}}, {},
            "xcb"},
        {"argument", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "w"}}, {"-platform", "wayland"},
            std::nullopt},
        {"no XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, std::nullopt},
        {"no display at all", {}, {}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto lookup = [&c](const char *name) -> std::optional<std::string> {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? std::nullopt : std::optional(it->second);
        };
        EXPECT_EQ(chosenPlatform(lookup, c.arguments), c.expected);
    }
}

// The WM_CLASS instance the desktop entry's StartupWMClass names.
constexpr const char *kWindowClass = "zelvan";

TEST(DisplayPlatform, TheProgramShowsOnTheXDisplayInX11AndWaylandSessions)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    DesktopSession desktop;
    if (!desktop.startScreen())
        GTEST_SKIP() << "no X display for the test: " << desktop.why().toStdString();

    const struct {
        const char *what;
        bool wayland;
    } sessions[] = {{"X11 session", false}, {"Wayland session", true}};
    for (const auto &session : sessions) {
        SCOPED_TRACE(session.what);
        TempDir home;
        std::filesystem::create_directories(home / "run");
        std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
        QProcessEnvironment env = desktop.environment(QProcessEnvironment::systemEnvironment());
        env.insert("XDG_DATA_HOME", QString::fromStdString(home.path().string()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "run").string()));
        if (session.wayland) {
            // A Wayland session whose compositor this test does not run: a program that tried
            // Wayland would warn on stderr before falling back.
            env.insert("WAYLAND_DISPLAY", "wayland-zelvan-test");
            env.insert("XDG_SESSION_TYPE", "wayland");
        }

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZELVAN_PROGRAM_DIR "/zelvan"), {});
        ASSERT_TRUE(program.waitForStarted(15000));

        QString windows;
        const QDeadlineTimer deadline(20000);
        while (
            windows.isEmpty() && !deadline.hasExpired() && program.state() == QProcess::Running) {
            QThread::msleep(200);
            windows = outputOf(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--classname"),
                    QStringLiteral("^%1$").arg(QLatin1String(kWindowClass))},
                env)
                          .trimmed();
        }
        EXPECT_FALSE(windows.isEmpty())
            << "no window of class " << kWindowClass << " on " << desktop.display().toStdString();
        EXPECT_EQ(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished(15000);
        // Nothing about the choice (Qt's sound backend may warn of a missing sound server).
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_FALSE(error.contains(QStringLiteral("wayland"), Qt::CaseInsensitive))
            << error.toStdString();
    }
}

} // namespace
} // namespace zelvan::test
