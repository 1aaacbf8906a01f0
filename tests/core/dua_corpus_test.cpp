/*
 * Checks the fixed corpus of prayer texts and the stored number that picks the next one. Each
 * entry's category, small-font flag, length and source are compared against fixed lists, and
 * numbers outside the corpus fall back to empty defaults. The Quran entries go through decode and
 * letters, which reduce Uthmani and printed spellings to the same letters and vowels, and
 * containsRun then looks for each entry inside its quoted verses from a fixture file. DuaOrderTest
 * keeps a real settings file in a temporary folder and checks how each pop-up reads and advances
 * the stored number.
 */
#include "core/companions/dua_corpus.h"
#include "core/companions/dua_order.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/text/utf8.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace zelvan::test {
namespace {

// Numbers listed in neither category set are expected to be Sunnah.
const std::set<int> kQuranNumbers {3, 7, 11, 15, 19, 23, 29, 32, 36, 42, 45, 50, 55, 59, 61, 66, 70,
    74, 78, 82, 83, 87, 92, 96, 102, 111, 114, 118, 122, 125, 131, 133, 135, 139, 142, 145, 148,
    152, 154, 155, 158, 160, 173, 174};
const std::set<int> kMorningNumbers {4, 12, 18, 26, 31, 37, 40, 46, 51, 63, 65, 68, 75, 81, 88, 93,
    107, 119, 126, 138, 147, 153, 167};
const std::set<int> kSmallFontNumbers {
    8, 14, 17, 28, 34, 39, 43, 48, 54, 64, 67, 72, 73, 93, 105, 119, 120, 124, 137, 143};

TEST(DuaCorpusTest, CategoriesSmallFontsAndLengthsFollowTheFixedLists)
{
    std::map<DuaCategory, int> counts;
    for (int n = 1; n <= kDuaCount; ++n) {
        const DuaEntry *entry = duaEntry(n);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->number, n);
        const DuaCategory expected = kQuranNumbers.contains(n) ? DuaCategory::Quran
            : kMorningNumbers.contains(n)                      ? DuaCategory::MorningEvening
                                                               : DuaCategory::Sunnah;
        EXPECT_EQ(entry->category, expected) << n;
        EXPECT_EQ(entry->smallFont, kSmallFontNumbers.contains(n)) << n;
        const auto length = characterCount(entry->text);
        EXPECT_GE(length, 22u) << n;
        EXPECT_LE(length, 253u) << n;
        ++counts[entry->category];
    }
    // 44 + 23 + 107 = 174 entries, one for each number from 1 to kDuaCount.
    EXPECT_EQ(counts[DuaCategory::Quran], 44);
    EXPECT_EQ(counts[DuaCategory::MorningEvening], 23);
    EXPECT_EQ(counts[DuaCategory::Sunnah], 107);

    // 0, negatives and numbers past the corpus give no entry, the Sunnah category, no small font
    // and empty text.
    for (int outside : {0, -1, 175, 255}) {
        EXPECT_EQ(duaEntry(outside), nullptr);
        EXPECT_EQ(duaCategoryOf(outside), DuaCategory::Sunnah);
        EXPECT_FALSE(duaSmallFont(outside));
        EXPECT_EQ(duaText(outside), "");
    }
    EXPECT_EQ(duaCategoryTitle(DuaCategory::Quran), "الدعـاء من القـرآن");
    EXPECT_EQ(duaCategoryTitle(DuaCategory::MorningEvening), "أذكار الصباح و المساء");
    EXPECT_EQ(duaCategoryTitle(DuaCategory::Sunnah), "أذكار من السـنة");
}

TEST(DuaCorpusTest, ThreeNumbersRepeatAnEarlierTextAndNoOtherTextRepeats)
{
    EXPECT_EQ(duaText(94), duaText(6));
    EXPECT_EQ(duaText(143), duaText(28));
    EXPECT_EQ(duaText(149), duaText(99));
    EXPECT_EQ(duaCategoryOf(6), DuaCategory::Sunnah);
    EXPECT_EQ(duaCategoryOf(94), DuaCategory::Sunnah);
    EXPECT_TRUE(duaSmallFont(28));
    EXPECT_TRUE(duaSmallFont(143));
    std::set<std::string_view> distinct;
    for (int n = 1; n <= kDuaCount; ++n)
        distinct.insert(duaText(n));
    // 174 numbers less the three repeats checked above leave 171 distinct texts.
    EXPECT_EQ(distinct.size(), 171u);
}

TEST(DuaCorpusTest, SampleEntriesAreVerbatim)
{
    EXPECT_EQ(duaText(1),
        "قال النبي - صلى الله عليه وسلم - : مثل الذي يذكر ربه والذي لا يذكر ربه مثل الحي والميت .");
    EXPECT_EQ(duaText(4),
        "يا حي يا قيوم ، برحمتك أستغيث ، أصلح لي شأني كله ، ولا تكلني إلى نفسي طرفة عين .");
    EXPECT_EQ(duaText(12), "أعوذ بكلمات الله التامات من شر ما خلق .");
    EXPECT_EQ(duaText(15), "رَبَّنَا تَقَبَّلْ مِنَّا إِنَّكَ أَنتَ السَّمِيعُ الْعَلِيمُ");
    EXPECT_EQ(duaText(174),
        "رَبَّنَا وَآتِنَا مَا وَعَدتَّنَا عَلَى رُسُلِكَ وَلاَ تُخْزِنَا يَوْمَ الْقِيَامَةِ إِنَّكَ لاَ "
        "تُخْلِفُ الْمِيعَادَ");
}

TEST(DuaCorpusTest, EverySourceNamesAVerseOrACollectionWithItsNumber)
{
    // A Quran source is surah:verse with an optional verse range, and any other source must start
    // with one of the listed collections followed by a number.
    const std::regex quran(R"(Quran \d{1,3}:\d{1,3}(-\d{1,3})?)");
    const std::regex hadith(
        R"((al-Bukhari|Muslim|Abu Dawud|al-Tirmidhi|Ibn Majah|al-Hakim, al-Mustadrak) [0-9/]+.*)");
    for (const DuaEntry &entry : kDuaCorpus) {
        const bool isQuran = entry.category == DuaCategory::Quran;
        EXPECT_TRUE(std::regex_match(entry.source, isQuran ? quran : hadith))
            << entry.number << ": " << entry.source;
    }
}

// --- Quran entries against the verses -------------------------------------------------------

std::u32string decode(std::string_view utf8)
{
    // Rebuilds code points from UTF-8: the lead byte keeps its low (7 - length) bits, for example
    // 0x7f >> 2 = 0x1f for a two-byte character, and each following byte adds six bits. For
    // example D8 A8 gives (0x18 << 6) | 0x28 = U+0628.
    std::u32string out;
    while (!utf8.empty()) {
        const std::size_t length = utf8CharacterLength(utf8);
        const auto lead = static_cast<unsigned char>(utf8[0]);
        char32_t c = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t i = 1; i < length; ++i)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3f);
        out.push_back(c);
        utf8.remove_prefix(length);
    }
    return out;
}

void replaceAll(std::u32string &text, const std::u32string &from, const std::u32string &to)
{
    // The next search starts after the inserted text, so that text is not scanned again for
    // another match.
    for (std::size_t at = text.find(from); at != std::u32string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A letter with the set of vowel marks it carries (fatha, damma, kasra, the three tanween,
// shadda), sorted. Sukun is not compared: the printed text may leave it out.
struct Letter {
    // A character in the Arabic letter range, after the hamza forms are folded onto a bare hamza.
    char32_t letter;
    std::u32string marks;
    // std::search in containsRun compares Letters with this, so the letter and its sorted marks
    // must both match.
    bool operator==(const Letter &) const = default;
};

// The letters and vowels of a text with the differences between the Uthmani and the usual
// printed spelling set aside: hamza seats, the small signs, the letters that spell a long
// vowel (alef and alef maqsura always; waw after damma and yaa after kasra when bare), the
// waw that spells a long a in salat, and the forms of the open tanween.
std::vector<Letter> letters(std::string_view utf8)
{
    constexpr char32_t kTatweel = 0x0640, kHamza = 0x0621, kFatha = 0x064E, kDamma = 0x064F,
                       kKasra = 0x0650;
    std::u32string text = decode(utf8);
    // A hamza drawn as a mark over a tatweel ("ـَٔ") is a hamza letter with the marks before it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kTatweel)
            continue;
        std::size_t j = i + 1;
        while (j < text.size() && text[j] >= 0x064B && text[j] <= 0x0652)
            ++j;
        if (j < text.size() && text[j] == 0x0654) {
            const std::u32string marks = text.substr(i + 1, j - i - 1);
            text.replace(i, j - i + 1, std::u32string(1, kHamza) + marks);
        }
    }
    replaceAll(text, U"\u0640", U"");
    // Alef with hamza above and maddah becomes alef madda, and alef madda then becomes hamza,
    // fatha and alef, so ءَا and آ yield the same letters.
    replaceAll(text, U"\u0623\u0653", U"\u0622");
    replaceAll(text, U"\u0622", U"\u0621\u064E\u0627");
    // Waw followed by a superscript alef becomes a plain alef, which the second pass then drops as
    // a long vowel.
    replaceAll(text, U"\u0648\u0670", U"\u0627");

    // Every listed vowel mark and shadda maps to itself, and three further mark code points fold
    // onto the three tanween.
    const std::map<char32_t, char32_t> markForms {{0x064B, 0x064B}, {0x064C, 0x064C},
        {0x064D, 0x064D}, {kFatha, kFatha}, {kDamma, kDamma}, {kKasra, kKasra}, {0x0651, 0x0651},
        {0x0657, 0x064B}, {0x065E, 0x064C}, {0x0656, 0x064D}};
    std::vector<Letter> raw;
    for (char32_t c : text) {
        if (const auto mark = markForms.find(c); mark != markForms.end()) {
            // A mark with no letter before it is dropped.
            if (!raw.empty())
                raw.back().marks.push_back(mark->second);
            continue;
        }
        if (c == 0x0671)
            c = 0x0627;
        if (!(c >= 0x0621 && c <= 0x064A))
            continue; // blanks, sukun, the small signs of the Uthmani text
        // Alef madda, the hamza-seated alefs, waw and yaa all become a bare hamza, so a change of
        // seat does not count as a difference.
        if (c == 0x0622 || c == 0x0623 || c == 0x0625 || c == 0x0624 || c == 0x0626)
            c = kHamza;
        raw.push_back({c, {}});
    }
    std::vector<Letter> out;
    // previous points at the last kept letter, so the marks of a dropped long-vowel letter move
    // onto the letter that is actually kept.
    for (Letter &l : raw) {
        Letter *previous = out.empty() ? nullptr : &out.back();
        const bool bare = l.marks.empty();
        const auto has = [&](char32_t mark) {
            return previous != nullptr && previous->marks.find(mark) != std::u32string::npos;
        };
        const bool longVowel = l.letter == 0x0627 || l.letter == 0x0649
            || (bare && l.letter == 0x0648 && has(kDamma))
            || (bare && l.letter == 0x064A && has(kKasra));
        if (longVowel) {
            // A mark typed after an alef ("لاَ") belongs to the letter before it.
            if (previous != nullptr)
                previous->marks += l.marks;
            continue;
        }
        out.push_back(std::move(l));
    }
    // Sorting makes shadda then fatha equal to fatha then shadda.
    for (Letter &l : out)
        std::sort(l.marks.begin(), l.marks.end());
    return out;
}

// Reads surah, verse and verse text from each line, skipping empty lines and lines starting with
// #. A missing file gives an empty map, which the test below rejects.
std::map<std::pair<int, int>, std::string> fixtureVerses()
{
    std::ifstream in(std::string(ZELVAN_TEST_DATA_DIR) + "/dua_quran_verses.tsv");
    std::map<std::pair<int, int>, std::string> verses;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int surah = 0, verse = 0;
        std::string text;
        fields >> surah >> verse;
        // Skips the single separator after the verse number so the text starts at its first
        // character.
        fields.ignore(1);
        std::getline(fields, text);
        verses[{surah, verse}] = text;
    }
    return verses;
}

bool containsRun(const std::vector<Letter> &haystack, const std::vector<Letter> &needle)
{
    // True only when the needle appears as one unbroken run of letters in the haystack.
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end())
        != haystack.end();
}

TEST(DuaCorpusTest, EveryQuranEntryIsTheTextOfItsVerses)
{
    const auto verses = fixtureVerses();
    ASSERT_FALSE(verses.empty());
    const std::regex source(R"(Quran (\d+):(\d+)(?:-(\d+))?)");
    int checked = 0;
    for (const DuaEntry &entry : kDuaCorpus) {
        if (entry.category != DuaCategory::Quran)
            continue;
        std::cmatch m;
        ASSERT_TRUE(std::regex_match(entry.source, m, source)) << entry.number;
        const int surah = std::stoi(m[1]);
        const int first = std::stoi(m[2]);
        const int last = m[3].matched ? std::stoi(m[3]) : first;
        // Verses of a range are joined with a blank, so an entry that spans two verses can match
        // across the join.
        std::string quoted;
        for (int verse = first; verse <= last; ++verse) {
            const auto found = verses.find({surah, verse});
            ASSERT_NE(found, verses.end()) << entry.number << ": " << surah << ":" << verse;
            quoted += found->second + " ";
        }
        const auto text = letters(entry.text);
        // Each compared text must have at least eight letters.
        EXPECT_GE(text.size(), 8u) << entry.number;
        EXPECT_TRUE(containsRun(letters(quoted), text)) << entry.number << " " << entry.source;
        ++checked;
    }
    // 44 is the size of kQuranNumbers, so every Quran entry was compared.
    EXPECT_EQ(checked, 44);
}

TEST(DuaCorpusTest, TheVerseComparisonCatchesAWrongLetterOrVowel)
{
    // The Uthmani spelling matches the printed one, while a changed last letter with its vowel, or
    // a damma in place of a fatha, must fail to match.
    const std::string verse = "رَبَّنَا وَءَاتِنَا مَا وَعَدتَّنَا عَلَىٰ رُسُلِكَ";
    EXPECT_TRUE(containsRun(letters(verse), letters("رَبَّنَا وَآتِنَا مَا وَعَدتَّنَا عَلَى رُسُلِكَ")));
    EXPECT_FALSE(containsRun(letters(verse), letters("رَبَّنَا وَآتِنَا مَا وَعَدتَّنَا عَلَى رُسُلِهِ")));
    EXPECT_FALSE(containsRun(letters(verse), letters("رَبَّنَا وَآتِنَا مَا وَعَدتُّنَا عَلَى رُسُلِكَ")));
}

// --- The stored number ------------------------------------------------------------------------

class DuaOrderTest : public ::testing::Test {
protected:
    void store(const std::string &text) { settings.WriteString(keys::PrayNumber, text); }
    std::string stored() const
    {
        // The fallback "<missing>" lets a test tell an absent key apart from a stored empty text.
        return settings.ReadString(keys::PrayNumber.section, keys::PrayNumber.key, "<missing>");
    }

    TempDir dir;
    // dir is declared before settings, so the folder exists before the store is built on a path
    // inside it.
    SettingsStore settings {dir / "Qor_File.ini"};
};

TEST_F(DuaOrderTest, EachPopUpTakesTheStoredNumberAndStoresTheNext)
{
    struct Case {
        const char *stored;
        int shown;
        DuaCategory category;
        const char *next;
    };
    // The shown number seems to be the stored one cut to its low eight bits: 300 - 256 = 44, -1
    // gives 255 and 256 gives 0. The next stored number is the shown one plus 1, or 1 after 174, 0
    // or any number past the corpus.
    const Case cases[] = {
        {"1", 1, DuaCategory::Sunnah, "2"},
        {"173", 173, DuaCategory::Quran, "174"},
        {"174", 174, DuaCategory::Quran, "1"},
        {"300", 44, DuaCategory::Sunnah, "45"}, // low eight bits
        {"-1", 255, DuaCategory::Sunnah, "1"},
        {"0", 0, DuaCategory::Sunnah, "1"},
        {"175", 175, DuaCategory::Sunnah, "1"},
        {"256", 0, DuaCategory::Sunnah, "1"},
    };
    for (const Case &c : cases) {
        store(c.stored);
        const DuaChoice choice = NextDuaText(settings);
        EXPECT_EQ(choice.number, c.shown) << c.stored;
        EXPECT_EQ(choice.category, c.category) << c.stored;
        EXPECT_EQ(choice.text, duaText(c.shown)) << c.stored;
        EXPECT_EQ(choice.text.empty(), c.shown == 0 || c.shown > kDuaCount) << c.stored;
        EXPECT_EQ(stored(), c.next) << c.stored;
    }
}

TEST_F(DuaOrderTest, AStoredTextThatIsNoNumberShowsTheFirstEntryAndStays)
{
    // Non-numeric, partly numeric, empty, overflowing and decimal texts all show entry 1 and leave
    // the stored text untouched.
    for (const char *damaged : {"abc", "12x", "", "99999999999", "1.5"}) {
        store(damaged);
        const DuaChoice choice = NextDuaText(settings);
        EXPECT_EQ(choice.number, 1) << damaged;
        EXPECT_EQ(choice.text, duaText(1)) << damaged;
        EXPECT_EQ(stored(), damaged);
    }
}

TEST_F(DuaOrderTest, PeekingDoesNotAdvance)
{
    store("94");
    // Stored 94 shares its text with entry 6. peekNextDua reads without writing, and only
    // NextDuaText moves the stored number on to 95.
    EXPECT_EQ(peekNextDua(settings).text, duaText(6));
    EXPECT_EQ(stored(), "94");
    EXPECT_EQ(NextDuaText(settings).number, 94);
    EXPECT_EQ(peekNextDua(settings).number, 95);
}

} // namespace
} // namespace zelvan::test
