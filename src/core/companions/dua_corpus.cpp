/*
 * Looks up the built-in supplication table by its 1-based number, and maps each category to its
 * window title, its machine-readable key and its pop-up sound. Every number lookup goes through
 * duaEntry, so a number out of range gives the Sunnah category, no small font and empty text.
 */
#include "core/companions/dua_corpus.h"

namespace zelvan {

const DuaEntry *duaEntry(int number)
{
    // Numbers are 1-based: 1 reads kDuaCorpus[0] and 174 reads kDuaCorpus[173]; 0, negatives and
    // 175 upward give nullptr.
    if (number < 1 || number > kDuaCount)
        return nullptr;
    return &kDuaCorpus[number - 1];
}

DuaCategory duaCategoryOf(int number)
{
    const DuaEntry *entry = duaEntry(number);
    return entry != nullptr ? entry->category : DuaCategory::Sunnah;
}

bool duaSmallFont(int number)
{
    const DuaEntry *entry = duaEntry(number);
    return entry != nullptr && entry->smallFont;
}

std::string_view duaText(int number)
{
    const DuaEntry *entry = duaEntry(number);
    return entry != nullptr ? std::string_view(entry->text) : std::string_view();
}

std::string_view duaCategoryTitle(DuaCategory category)
{
    switch (category) {
    case DuaCategory::Quran: return "الدعـاء من القـرآن";
    case DuaCategory::MorningEvening: return "أذكار الصباح و المساء";
    case DuaCategory::Sunnah: break;
    }
    return "أذكار من السـنة";
}

std::string_view duaCategoryKey(DuaCategory category)
{
    switch (category) {
    case DuaCategory::Quran: return "quran";
    case DuaCategory::MorningEvening: return "morning_evening";
    case DuaCategory::Sunnah: break;
    }
    return "sunnah";
}

const char *duaSoundFile(DuaCategory category)
{
    return category == DuaCategory::MorningEvening ? "Bird.mp3" : "Water.mp3";
}

} // namespace zelvan
