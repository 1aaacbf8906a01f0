#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zelvan {

/// The existing file or folder that a name as the program writes it stands for.
/// "\" separates parts like "/"; a relative name resolves in `base` (the program
/// folder, normally the current directory). When the exact path does not exist,
/// each part is matched without regard to ASCII letter case, preferring an exact
/// match and otherwise the first in name order. Nothing when there is no such file
/// or the name is empty.
std::optional<std::filesystem::path> findFile(
    std::string_view name, const std::filesystem::path &base);

/// findFile() in the current directory.
std::optional<std::filesystem::path> findFile(std::string_view name);

} // namespace zelvan
