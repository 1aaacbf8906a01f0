#include "times/folders.h"

#include "core/files/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace zelvan::times {

namespace {

std::filesystem::path homeFolder()
{
    if (const char *home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd *found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && *found->pw_dir != '\0')
        return found->pw_dir;
    throw std::runtime_error("cannot find the home folder (HOME is not set)");
}

} // namespace

std::filesystem::path userFolder()
{
    std::filesystem::path base;
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        base = xdg;
    // The desktop program ignores a relative XDG_DATA_HOME, as the XDG rules ask.
    if (base.empty() || !base.is_absolute())
        base = homeFolder() / ".local" / "share";
    return base / "Vivivu Zuza";
}

std::filesystem::path programFolder()
{
    // Without a program folder the executable's own folder stands in: the working copy in the
    // per-user folder may still be there, and the Hijri command needs no database.
    const std::filesystem::path executableFolder = runningExecutableFolder();
    return programFolderOf(executableFolder).value_or(executableFolder);
}

DateTime localNow()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local {};
    localtime_r(&now.tv_sec, &local);
    return DateTime::fromCivil(
        {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            std::min(local.tm_sec, 59), static_cast<int>(now.tv_nsec / 1000000)});
}

} // namespace zelvan::times
