#pragma once

// The supplications the du'a window shows in turn: 174 numbered entries, each with its
// category, whether the window draws it in its smaller size, and where the text comes from.
// The table is generated at build time from dua_corpus.tsv beside this file.

#include <string_view>

namespace zelvan {

enum class DuaCategory { Quran, MorningEvening, Sunnah };

struct DuaEntry {
    int number; // 1..174
    DuaCategory category;
    bool smallFont;
    const char *text; // UTF-8
    const char *source; // "Quran 3:194", "Muslim 2709", ...; not shown in the window
};

inline constexpr int kDuaCount = 174;
extern const DuaEntry kDuaCorpus[kDuaCount];

/// The entry of that number, or nullptr outside 1..174.
const DuaEntry *duaEntry(int number);

/// The category of a number; every number outside 1..174 counts as sunnah.
DuaCategory duaCategoryOf(int number);

/// Whether the window draws the number's text in its smaller size.
bool duaSmallFont(int number);

/// The number's text; empty outside 1..174.
std::string_view duaText(int number);

/// The title the window shows for a category ("الدعـاء من القـرآن", ...).
std::string_view duaCategoryTitle(DuaCategory category);

/// The category's name in machine-readable output: "quran", "morning_evening", "sunnah".
std::string_view duaCategoryKey(DuaCategory category);

/// The sound that comes with a pop-up: "Bird.mp3" for the morning and evening remembrances,
/// "Water.mp3" for the others.
const char *duaSoundFile(DuaCategory category);

} // namespace zelvan
