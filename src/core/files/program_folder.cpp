/*
 * Finds the folder holding the delivered files by looking for the packaged database Data_, first
 * beside the executable and then in ../share/zelvan. It also words the error shown when neither
 * folder holds it.
 */
#include "core/files/program_folder.h"

#include <stdexcept>
#include <system_error>

namespace zelvan {

namespace {

namespace fs = std::filesystem;

constexpr const char *kPackagedDatabase = "Data_";

fs::path installedFolderOf(const fs::path &executableFolder)
{
    // lexically_normal folds the "..": an executable in /usr/bin gives /usr/share/zelvan.
    return (executableFolder / ".." / "share" / "zelvan").lexically_normal();
}

bool holdsPackagedDatabase(const fs::path &folder)
{
    std::error_code ec;
    // A filesystem error counts as not holding the database, and so does a Data_ that is a folder.
    return fs::is_regular_file(folder / kPackagedDatabase, ec);
}

} // namespace

std::optional<fs::path> programFolderOf(const fs::path &executableFolder)
{
    if (holdsPackagedDatabase(executableFolder))
        return executableFolder;
    const fs::path installed = installedFolderOf(executableFolder);
    if (holdsPackagedDatabase(installed))
        return installed;
    return std::nullopt;
}

fs::path runningExecutableFolder()
{
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        throw std::runtime_error("cannot find the program's own file: " + ec.message());
    return executable.parent_path();
}

std::string programFolderMissingText(const fs::path &executableFolder)
{
    return "the program's files are missing: neither " + executableFolder.string() + " nor "
        + installedFolderOf(executableFolder).string()
        + " holds the prayer-time database Data_; reinstall the program";
}

} // namespace zelvan
