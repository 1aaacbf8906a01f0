#pragma once

// What the program settles before it builds its application object: the command-line
// options that need no display, whether there is a display at all, and which of Qt's
// messages reach the terminal.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>
#include <vector>

namespace zelvan::platform {

/// The text `zelvan --help` or `zelvan --version` prints, or nothing for any other command
/// line (Qt's own options such as -platform are left to Qt).
std::optional<std::string> commandLineAnswer(const std::vector<std::string> &arguments);

/// The platform Qt will use as the command line or the environment names it (-platform NAME,
/// else QT_QPA_PLATFORM); empty for Qt's default.
QString qtPlatformName(const std::vector<std::string> &arguments);

/// Whether the windowing system Qt will use has a display to connect to: a display named in
/// the environment for X11 (DISPLAY) or Wayland (WAYLAND_DISPLAY); any other platform (offscreen,
/// vnc, ...) brings its own. `platformName` is Qt's -platform option or QT_QPA_PLATFORM.
bool displayNamed(
    const QString &platformName, const QString &x11Display, const QString &waylandDisplay);

/// The one line printed when there is no display.
inline constexpr const char *kNoDisplayMessage
    = "zelvan: no display to show its windows on (DISPLAY is not set or cannot be reached);"
      " for the prayer times in a terminal, run zelvan-times";

/// Whether a Qt message is one of the warnings Qt Multimedia prints at every start on a
/// machine without a sound server (the athan then plays through a fallback or not at all,
/// and saying so at each start helps no one).
bool isNoSoundServerWarning(QtMsgType type, const QString &category, const QString &message);

/// Installs the program's message handler: it drops the no-sound-server warnings, turns a
/// fatal failure to open the display into kNoDisplayMessage and exit status 1 (Qt's own advice
/// is to reinstall), and passes every other message to Qt's handler.
void installMessageHandler();

} // namespace zelvan::platform
