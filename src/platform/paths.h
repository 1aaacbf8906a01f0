#pragma once

#include <filesystem>

namespace zelvan::platform {

/// The per-user folder "Vivivu Zuza" under $XDG_DATA_HOME (default ~/.local/share).
std::filesystem::path userFolder();

/// The folder of the running executable: the program folder with the delivered files.
std::filesystem::path programFolder();

} // namespace zelvan::platform
