#pragma once

#include <filesystem>
#include <optional>

namespace zelvan::platform {

/// The per-user folder "Vivivu Zuza" under $XDG_DATA_HOME (default ~/.local/share).
std::filesystem::path userFolder();

/// The program folder with the delivered files: beside the executable in a build tree or a
/// portable copy, ../share/zelvan in an installed program. Nothing when neither holds them.
std::optional<std::filesystem::path> programFolder();

} // namespace zelvan::platform
