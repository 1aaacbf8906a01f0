/*
 * Decides whether this process should ask Qt for the xcb platform and sets QT_QPA_PLATFORM to it.
 * chosenPlatform reads the environment only through the injected lookup and takes the arguments as
 * given. choosePlatformBeforeStart feeds it getenv and argv, and it must run before the
 * application object reads the variable.
 */
#include "platform/display_platform.h"

#include <cstdlib>

namespace zelvan::platform {

namespace {

bool isSet(const EnvironmentLookup &environment, const char *name)
{
    const auto value = environment(name);
    // A variable that is set but empty counts as unset.
    return value && !value->empty();
}

bool namesAPlatform(const std::vector<std::string> &arguments)
{
    for (const std::string &argument : arguments) {
        // Both "-platform xcb" and "-platform=xcb" count; the named platform itself is not
        // checked.
        if (argument == "-platform" || argument == "--platform"
            || argument.starts_with("-platform=") || argument.starts_with("--platform="))
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> chosenPlatform(
    const EnvironmentLookup &environment, const std::vector<std::string> &arguments)
{
    if (isSet(environment, "QT_QPA_PLATFORM") || namesAPlatform(arguments))
        return std::nullopt;
    const bool waylandSession
        = isSet(environment, "WAYLAND_DISPLAY") || environment("XDG_SESSION_TYPE") == "wayland";
    if (!waylandSession || !isSet(environment, "DISPLAY"))
        return std::nullopt;
    return "xcb";
}

void choosePlatformBeforeStart(int argc, char **argv)
{
    // argv[0], the program name, is skipped; argc of 0 gives no arguments.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto lookup = [](const char *name) -> std::optional<std::string> {
        if (const char *value = std::getenv(name))
            return std::string(value);
        return std::nullopt;
    };
    if (const auto platform = chosenPlatform(lookup, arguments))
        setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
}

} // namespace zelvan::platform
