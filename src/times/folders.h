#pragma once

// Where zelvan-times finds the desktop program's files, and what time it is, without Qt.

#include "core/calendar/date_time.h"

#include <filesystem>

namespace zelvan::times {

/// The per-user folder "Vivivu Zuza" under $XDG_DATA_HOME (when set to an absolute path),
/// otherwise under ~/.local/share. Throws std::runtime_error when there is no home folder.
std::filesystem::path userFolder();

/// The program folder with the packaged database, by the desktop program's rule (beside the
/// executable, or ../share/zelvan); the executable's folder when neither holds it.
std::filesystem::path programFolder();

/// The local date and time now.
DateTime localNow();

} // namespace zelvan::times
