#pragma once

// Which Qt platform the program runs with in a Wayland session.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelvan::platform {

/// Reads one environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char *name)>;

/// The Qt platform the program picks itself: "xcb" (XWayland) in a Wayland session (WAYLAND_DISPLAY
/// set, or XDG_SESSION_TYPE "wayland") that also offers an X display (DISPLAY set), when the
/// user chose no platform (QT_QPA_PLATFORM unset or empty, no -platform argument). The
/// program's windows need fixed places and to stay on top, which Wayland does not grant to
/// applications. Nothing otherwise: Qt's own choice stands.
std::optional<std::string> chosenPlatform(
    const EnvironmentLookup &environment, const std::vector<std::string> &arguments);

/// Applies chosenPlatform() to this process (QT_QPA_PLATFORM) before the application object is
/// built; says nothing.
void choosePlatformBeforeStart(int argc, char **argv);

} // namespace zelvan::platform
