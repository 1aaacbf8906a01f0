#pragma once

// Where the delivered files (the packaged database, the sounds, the help pages) are, for both
// programs: zelvan and zelvan-times find them by the same rule.

#include <filesystem>
#include <optional>
#include <string>

namespace zelvan {

/// The program folder of an executable that lives in `executableFolder`: that folder itself
/// when it holds the packaged database "Data_" (a build tree, a portable copy), otherwise
/// "../share/zelvan" beside it when that holds it (an installed program). Nothing when neither
/// does.
std::optional<std::filesystem::path> programFolderOf(const std::filesystem::path &executableFolder);

/// The folder of the running executable (from /proc/self/exe). Throws std::runtime_error when
/// it cannot be read.
std::filesystem::path runningExecutableFolder();

/// A one-line English explanation for when programFolderOf() finds nothing: the two folders
/// looked in.
std::string programFolderMissingText(const std::filesystem::path &executableFolder);

} // namespace zelvan
