/*
 * Settles what must be known before the application object is built: the answer to --help and
 * --version, which platform Qt will pick, and whether that platform has a display. The message
 * handler filters Qt's messages and chains every message it keeps to the handler it replaced, held
 * in a file-level pointer. Its no-display case only applies while QCoreApplication::startingUp()
 * is true, so installMessageHandler has to run before the application object is constructed.
 */
#include "platform/start_up.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace zelvan::platform {

namespace {

// Null until installMessageHandler runs.
QtMessageHandler qtHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isNoSoundServerWarning(type, QString::fromLatin1(context.category), message))
        return;
    // While the application object is being built a fatal message can only be the platform
    // plugin failing to reach the display.
    if (type == QtFatalMsg && QCoreApplication::startingUp()) {
        // _Exit leaves with status 1 at once, running no atexit handlers or static destructors
        // over Qt's half-built state.
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        std::_Exit(1);
    }
    if (qtHandler != nullptr)
        qtHandler(type, context, message);
}

} // namespace

std::optional<std::string> commandLineAnswer(const std::vector<std::string> &arguments)
{
    // Index 0, the program name, is skipped; the first help or version option wins, so "--version
    // --help" prints the version.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            return std::string("Usage: zelvan\n"
                               "Shows the prayer times of a Libyan city, calls the athan at each "
                               "prayer and lives in the tray.\n"
                               "\n"
                               "  -h, --help     this text\n"
                               "  --version      the version\n"
                               "\n"
                               "It needs a display; for the prayer times in a terminal, run "
                               "zelvan-times (see zelvan-times(1)).\n");
        }
        if (argument == "--version")
            return std::string("zelvan ") + ZELVAN_VERSION + "\n";
    }
    return std::nullopt;
}

QString qtPlatformName(const std::vector<std::string> &arguments)
{
    // The bound i + 1 < size keeps a trailing "-platform" with no name from reading past the end;
    // such a line falls back to QT_QPA_PLATFORM.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            return QString::fromStdString(arguments[i + 1]);
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

bool displayNamed(
    const QString &platformName, const QString &x11Display, const QString &waylandDisplay)
{
    // "xcb:option=value": the name ends at the first colon.
    const QString name = platformName.section(QLatin1Char(':'), 0, 0).trimmed();
    // With no name, either display being named is enough.
    if (name.isEmpty())
        return !x11Display.isEmpty() || !waylandDisplay.isEmpty();
    if (name == QLatin1String("xcb"))
        return !x11Display.isEmpty();
    // A prefix match, so "wayland-egl" also needs WAYLAND_DISPLAY.
    if (name.startsWith(QLatin1String("wayland")))
        return !waylandDisplay.isEmpty();
    return true;
}

bool isNoSoundServerWarning(QtMsgType type, const QString &category, const QString &message)
{
    if (type != QtWarningMsg)
        return false;
    // This message is dropped whatever its category; the next one only under qt.multimedia.player.
    if (message == QLatin1String("PulseAudioService: pa_context_connect() failed"))
        return true;
    return category == QLatin1String("qt.multimedia.player")
        && message == QLatin1String("Warning: \"Failed to connect: Connection refused\"");
}

void installMessageHandler()
{
    qtHandler = qInstallMessageHandler(&handleMessage);
}

} // namespace zelvan::platform
