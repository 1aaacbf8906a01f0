#pragma once

// Which supplication a du'a window shows: the number stored in `Pray`/`Number` of the settings
// file, taken in turn from one pop-up to the next and across runs.

#include "core/companions/dua_corpus.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelvan {

class SettingsStore;

/// What one du'a window shows.
struct DuaChoice {
    int number = 0; // 0..255, the stored number's low eight bits
    std::string text; // empty for 0 and 175..255
    DuaCategory category = DuaCategory::Sunnah;
    bool smallFont = false;
};

/// The stored number's low eight bits, or nothing when the text is not a whole number (a
/// damaged settings file).
std::optional<int> storedDuaNumber(std::string_view stored);

/// The entry shown for a number 0..255.
DuaChoice duaChoice(int number);

/// What the next pop-up shows, without changing the settings file. A stored text that is not
/// a whole number shows entry 1.
DuaChoice peekNextDua(const SettingsStore &settings);

/// The text for a new du'a window: reads the stored number, and writes the next one ("1" after
/// 174 and after any number outside 1..173). A stored text that is not a whole number shows
/// entry 1 and is left as it is. Throws SettingsWriteError when the next number cannot be
/// written.
DuaChoice NextDuaText(SettingsStore &settings);

} // namespace zelvan
