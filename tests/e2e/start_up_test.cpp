// Starting without a display: the program says so in one line and ends with status 1 instead
// of aborting with Qt's advice to reinstall; --help and --version need no display. The
// warnings Qt Multimedia prints on every start without a sound server are dropped.
#include "platform/start_up.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using platform::displayNamed;

// Empty platform: a display is named if either DISPLAY or WAYLAND_DISPLAY is set. "xcb" needs
// DISPLAY, even with options after a colon, and "wayland" or "wayland-egl" needs WAYLAND_DISPLAY.
// "offscreen" needs neither.
TEST(StartUp, DisplayNamedForThePlatformQtWillUse)
{
    const struct {
        const char *platform, *x11, *wayland;
        bool named;
    } cases[] = {
        {"", "", "", false},
        {"", ":0", "", true},
        {"", "", "wayland-0", true},
        {"xcb", "", "wayland-0", false},
        {"xcb:nograb", ":1", "", true},
        {"wayland", ":0", "", false},
        {"wayland-egl", "", "wayland-0", true},
        {"offscreen", "", "", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(displayNamed(QString::fromLatin1(c.platform), QString::fromLatin1(c.x11),
                      QString::fromLatin1(c.wayland)),
            c.named)
            << "'" << c.platform << "' DISPLAY='" << c.x11 << "' WAYLAND_DISPLAY='" << c.wayland
            << "'";
    }
    // The platform is taken from the value after "-platform" in the arguments.
    EXPECT_EQ(platform::qtPlatformName({"zelvan", "-platform", "offscreen"}), "offscreen");
}

TEST(StartUp, OnlyTheNoSoundServerWarningsAreDropped)
{
    using platform::isNoSoundServerWarning;
    // The filter is narrow. A message is dropped only if it is a warning with the expected
    // category and text; the same text in qt.network or at critical level passes.
    EXPECT_TRUE(isNoSoundServerWarning(QtWarningMsg, QStringLiteral("default"),
        QStringLiteral("PulseAudioService: pa_context_connect() failed")));
    EXPECT_TRUE(isNoSoundServerWarning(QtWarningMsg, QStringLiteral("qt.multimedia.player"),
        QStringLiteral("Warning: \"Failed to connect: Connection refused\"")));
    EXPECT_FALSE(isNoSoundServerWarning(QtWarningMsg, QStringLiteral("qt.multimedia.player"),
        QStringLiteral("Warning: \"Could not open resource for reading.\"")));
    EXPECT_FALSE(isNoSoundServerWarning(QtWarningMsg, QStringLiteral("qt.network"),
        QStringLiteral("Warning: \"Failed to connect: Connection refused\"")));
    EXPECT_FALSE(isNoSoundServerWarning(QtCriticalMsg, QStringLiteral("default"),
        QStringLiteral("PulseAudioService: pa_context_connect() failed")));
}

// exitCode stays -1 when the program did not end within 15 s, and is -2 when it ended abnormally
// (crashed or was killed).
struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};

ProgramRun runProgram(const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZELVAN_PROGRAM_DIR "/zelvan"), arguments);
    ProgramRun run;
    // On timeout the process is killed and waited for before the QProcess goes away; its output is
    // not collected.
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// QT_QPA_PLATFORM is removed too, so Qt picks its default platform and finds no display to use.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

// A display number no X server on this machine answers: neither its socket nor its lock file
// exists.
QString unusedDisplay()
{
    // This takes the first number from 97 up with neither file present. If all up to 999 are taken
    // it returns :999, which may then be answered.
    for (int number = 97; number < 1000; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    return QStringLiteral(":999");
}

TEST(StartUp, WithoutADisplayTheProgramSaysSoInOneLineAndEndsWithStatusOne)
{
    // There are two runs: one with no display named at all, and one with xcb forced onto a display
    // nothing answers.
    for (const QString &display : {QString(), unusedDisplay()}) {
        SCOPED_TRACE(display.toStdString());
        QProcessEnvironment env = withoutDisplay();
        // A display that is named but cannot be reached.
        if (!display.isEmpty()) {
            env.insert(QStringLiteral("DISPLAY"), display);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        const ProgramRun run = runProgram({}, env);
        EXPECT_EQ(run.exitCode, 1);
        const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        // The one line must be the last line of stderr and contain "zelvan-times". No line may
        // contain "einstall", which matches either case of its first letter.
        EXPECT_TRUE(lines.last().contains(QStringLiteral("zelvan-times"))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("einstall"))) << run.err.toStdString();
    }
}

TEST(StartUp, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = runProgram({QStringLiteral("--help")}, withoutDisplay());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: zelvan"))) << help.out.toStdString();
    const ProgramRun version = runProgram({QStringLiteral("--version")}, withoutDisplay());
    EXPECT_EQ(version.exitCode, 0);
    // The version output must be exactly one line.
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("zelvan ")) && version.out.count('\n') == 1)
        << version.out.toStdString();
}

} // namespace
} // namespace zelvan::test
