/*
 * Tests LoadAndRewriteSettings, which reads the settings file through a SettingsStore, fills a
 * LiveSettings with normalised values, writes every key back and returns a StartupSettings with an
 * error text, the city name and the hours caption. The Startup fixture writes the file from UTF-8
 * text converted to Windows-1256, loads it, and reads single keys back through a fresh
 * SettingsStore. Memory and file are checked separately because they can differ: some values are
 * adjusted only in memory. When reading or writing fails, the file is left as it was and the error
 * is reported in the result rather than thrown.
 */
#include "core/settings/live_settings.h"

#include "core/settings/text_codec.h"
#include "support/failing_writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

using namespace zelvan;
using zelvan::test::readBytes;
using zelvan::test::TempDir;
using zelvan::test::writeBytes;

namespace {

/// A per-user folder with a settings file written from UTF-8 lines (LF is fine: both are read).
class Startup : public ::testing::Test {
protected:
    std::filesystem::path file() const { return m_dir / "Qor_File.ini"; }
    // The file is kept in Windows-1256, so the UTF-8 test text is converted first.
    void given(const std::string &utf8) { writeBytes(file(), utf8ToCp1256(utf8)); }
    // Each load uses a new store on the same file but the same live object, so a test can see what
    // a load overwrites.
    StartupSettings load() { return LoadAndRewriteSettings(SettingsStore(file()), live); }
    std::string stored(const SettingKey &key) const
    {
        return SettingsStore(file()).ReadString(key);
    }

    LiveSettings live;

private:
    TempDir m_dir;
};

} // namespace

TEST_F(Startup, FirstStartWritesEveryKeyWithItsDefault)
{
    const StartupSettings startup = load();
    EXPECT_EQ(startup.error, "");
    EXPECT_EQ(startup.cityName, "بنغازي");
    EXPECT_EQ(startup.hoursCaption, "24");
    // The rewritten file must match the reference file byte for byte.
    EXPECT_EQ(readBytes(file()), readBytes(ZELVAN_TEST_DATA_DIR "/settings_first_start.ini"));

    // Memory holds the same as an untouched LiveSettings, i.e. the first-start values.
    const LiveSettings fresh;
    EXPECT_EQ(live.Only_This, "1");
    EXPECT_EQ(live.Tim, "0");
    EXPECT_EQ(live.STYTim, 15);
    EXPECT_EQ(live.Duration, 120);
    EXPECT_EQ(live.AdnKindAF, 1);
    // Minute offsets are held as fractions of a day: ten minutes is 10 / 1440.
    EXPECT_DOUBLE_EQ(live.AdnTmBA, 10.0 / 1440);
    EXPECT_DOUBLE_EQ(live.AdnTmAF, 20.0 / 1440);
    EXPECT_EQ(live.AfterPhraseM, "  5 دقائق  ");
    EXPECT_EQ(live.AfterPhraseF, "  20 دقيقة  ");
    EXPECT_EQ(live.Tm, "23:30:00");
    EXPECT_EQ(live.Sub, "نم , لتدرك صلاة الصبح");
    EXPECT_EQ(live.AfterPhraseF, fresh.AfterPhraseF);
    EXPECT_EQ(live.Sub, fresh.Sub);

    // A second start changes nothing.
    load();
    EXPECT_EQ(readBytes(file()), readBytes(ZELVAN_TEST_DATA_DIR "/settings_first_start.ini"));
}

TEST_F(Startup, OneTimeShutdownIsForgotten)
{
    // Only_This "0" marks a one-time shutdown, which a start drops to "0"; with "1" the time
    // survives.
    given("[Shut]\nOnly_This=0\nTim=05:00:00\n");
    load();
    EXPECT_EQ(live.Tim, "0");
    EXPECT_EQ(stored(keys::ShutTim), "0");

    given("[Shut]\nOnly_This=1\nTim=05:00:00\n");
    load();
    EXPECT_EQ(live.Tim, "05:00:00");
    EXPECT_EQ(stored(keys::ShutTim), "05:00:00");
}

namespace {
// One accessor per field, so the table below can name the field each case checks.
int hijriDef(const LiveSettings &l)
{
    return l.Hijri_Def;
}
int updateId(const LiveSettings &l)
{
    return l.ID;
}
int adanOff(const LiveSettings &l)
{
    return l.AdanOff;
}
int kindBefore(const LiveSettings &l)
{
    return l.AdnKindBF;
}
int kindAfter(const LiveSettings &l)
{
    return l.AdnKindAF;
}
int sound(const LiveSettings &l)
{
    return l.Snd;
}
int duration(const LiveSettings &l)
{
    return l.Duration;
}
} // namespace

TEST_F(Startup, WholeNumbersAreNormalised)
{
    struct Case {
        SettingKey key;
        int (*held)(const LiveSettings &);
        const char *storedText;
        int expectedHeld;
        const char *written;
    };
    // Signed 8-bit fields keep their low eight bits, so 261 gives 5 and 200 gives -56; Hijri_Def
    // also turns 9 into 0 while -5 and +3 stay. Text that is no number, and anything over 32 bits,
    // gives the default. "1.5" is held as 1. Duration, 16 bits, turns 40000 into 40000 - 65536 =
    // -25536, and an empty value into its default of 120.
    const Case cases[] = {
        {keys::HijriDef, hijriDef, "9", 0, "0"}, {keys::HijriDef, hijriDef, "-5", -5, "-5"},
        {keys::HijriDef, hijriDef, "+3", 3, "3"},
        {keys::HijriDef, hijriDef, "261", 5, "5"}, // low 8 bits: 5
        {keys::HijriDef, hijriDef, "abc", 0, "0"}, // not a number: the default
        {keys::HijriDef, hijriDef, "", 0, "0"}, {keys::UpdateID, updateId, "200", -56, "-56"},
        {keys::UpdateID, updateId, "0012", 12, "12"},
        {keys::UpdateID, updateId, "99999999999", 0, "0"}, // beyond 32 bits: the default
        {keys::AdanOff, adanOff, "1", 1, "1"}, {keys::BeforAdnKindBF, kindBefore, "2", 2, "2"},
        {keys::AfterAdnKindAF, kindAfter, "1.5", 1, "1"}, {keys::PraySnd, sound, "+-1", 0, "0"},
        {keys::PrayDuration, duration, "", 120, "120"},
        {keys::PrayDuration, duration, "3600", 3600, "3600"},
        {keys::PrayDuration, duration, "40000", -25536, "-25536"}, // low 16 bits
    };
    for (const Case &c : cases) {
        given("[" + std::string(c.key.section) + "]\n" + std::string(c.key.key) + "=" + c.storedText
            + "\n");
        load();
        EXPECT_EQ(c.held(live), c.expectedHeld) << c.key.key << "=" << c.storedText;
        EXPECT_EQ(stored(c.key), c.written) << c.key.key << "=" << c.storedText;
    }
}

TEST_F(Startup, MinuteOffsetsAreWrittenInShortestForm)
{
    struct Case {
        const char *storedText;
        double minutes;
        const char *written;
    };
    // A comma is read as the decimal point, and the value is written back in its shortest form
    // with a point, "-0" as "0"; exponents and second points are refused and give the default of
    // five minutes.
    const Case cases[] = {
        {"5.0", 5, "5"},
        {"5,0", 5, "5"},
        {"2.5", 2.5, "2.5"},
        {"0,25", 0.25, "0.25"},
        {"30", 30, "30"},
        {"0", 0, "0"},
        {"-0", 0, "0"},
        {"100000", 100000, "100000"},
        {"x", 5, "5"},
        {"", 5, "5"},
        {"1.2.3", 5, "5"},
        {"1e2", 5, "5"},
    };
    for (const Case &c : cases) {
        given(std::string("[Befor]\nAdnTmBF=") + c.storedText + "\n");
        load();
        EXPECT_DOUBLE_EQ(live.AdnTmBF, c.minutes / 1440) << c.storedText;
        EXPECT_EQ(stored(keys::BeforAdnTmBF), c.written) << c.storedText;
    }
    // Each offset falls back to its own default.
    given("[After]\nAdnTmAE=x\n");
    load();
    EXPECT_DOUBLE_EQ(live.AdnTmAE, 15.0 / 1440);
    EXPECT_EQ(stored(keys::AfterAdnTmAE), "15");
}

TEST_F(Startup, DuaStayEndsBeforeTheNextPopUpInMemoryOnly)
{
    struct Case {
        int duration, storedStay, heldStay;
    };
    // In memory, a stay reaching past two ticks before the next pop-up is cut to duration minus
    // two (59 of 60 becomes 58), and with a duration of 15 the stay is 13 whatever is stored; the
    // file keeps the stored number.
    const Case cases[] = {
        {15, 20, 13},
        {15, 10, 13},
        {30, 40, 28},
        {30, 20, 20},
        {60, 59, 58},
        {60, 58, 58},
        {120, 60, 60},
    };
    for (const Case &c : cases) {
        given("[Pray]\nSTYTim=" + std::to_string(c.storedStay)
            + "\nDuration=" + std::to_string(c.duration) + "\n");
        load();
        EXPECT_EQ(live.STYTim, c.heldStay) << c.duration << "/" << c.storedStay;
        EXPECT_EQ(stored(keys::PraySTYTim), std::to_string(c.storedStay));
    }
}

TEST_F(Startup, TextsAreCutToTheirLength)
{
    // Twenty letters, enough to overrun every length limit checked here.
    const std::string twenty = "ابتثجحخدذرزسشصضطظعغف";
    given("[After]\nAdAnmF=" + twenty + "\nAdAnmM=0\n[City]\nname=" + twenty
        + "\n[Mess]\nSub=" + twenty + twenty + twenty + "\n[Pray]\nPos=" + twenty + "\n");
    const StartupSettings startup = load();

    // The file keeps fifteen characters of AdAnmF; memory holds AfterPhrase of it, two blanks and
    // the first thirteen letters, fifteen in all.
    EXPECT_EQ(stored(keys::AfterAdAnmF), "ابتثجحخدذرزسشصض");
    EXPECT_EQ(live.AfterPhraseF, "  ابتثجحخدذرزسش");
    EXPECT_EQ(live.AfterPhraseM, "  0  ");
    EXPECT_EQ(startup.cityName, "ابتثجحخدذرزس");
    EXPECT_EQ(stored(keys::CityName), "ابتثجحخدذرزس");
    EXPECT_EQ(live.Sub, twenty + twenty);
    EXPECT_EQ(stored(keys::MessSub), twenty + twenty);
    EXPECT_EQ(live.Pos, "ابتثجحخدذرزسشصض");
}

TEST_F(Startup, RewriteKeepsForeignContentAndCityMapSpelling)
{
    // The user's note, an unknown section and an extra key survive; "Name" keeps its capital, the
    // quotes of Sum_On are dropped, and the missing StartDay is added after the last line of
    // [Summer].
    given("; the user's own note\n"
          "[City]\n"
          "Name=سرت\n"
          "[Unknown]\n"
          "odd line\n"
          "[Summer]\n"
          "Sum_On=\"1\"\n"
          "Extra=kept\n");
    const StartupSettings startup = load();
    EXPECT_EQ(startup.cityName, "سرت");

    const std::string written = cp1256ToUtf8(readBytes(file()));
    // rfind from position 0 checks that the written text begins with this prefix.
    EXPECT_EQ(written.rfind("; the user's own note\r\n[City]\r\nName=سرت\r\n[Unknown]\r\nodd "
                            "line\r\n[Summer]\r\nSum_On=1\r\nExtra=kept\r\nStartDay=14\r\n",
                  0),
        0u)
        << written;
}

TEST_F(Startup, ARefusedWriteStillFillsMemoryAndReportsOnce)
{
    const std::string before = utf8ToCp1256("[City]\r\nname=سرت\r\n[Pray]\r\nDuration=15\r\n");
    writeBytes(file(), before);
    // The writer fails after 100 bytes: the old bytes stay, the error carries the system's
    // message, and memory is filled anyway, its stay of 13 derived from Duration 15.
    const StartupSettings startup
        = LoadAndRewriteSettings(SettingsStore(file(), test::failAfterBytes(100)), live);

    EXPECT_NE(startup.error.find("No space left on device"), std::string::npos);
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_EQ(startup.cityName, "سرت");
    EXPECT_EQ(startup.hoursCaption, "24");
    EXPECT_EQ(live.STYTim, 13);
    EXPECT_EQ(live.Sub, "نم , لتدرك صلاة الصبح");
}

TEST_F(Startup, AnUnreadableFileIsLeftAloneAndTheProgramRunsOnDefaults)
{
    // A folder in the file's place makes reading fail; Hijri_Def, set to 4 first, comes back as 0,
    // so memory is reset to defaults rather than left as it stood.
    std::filesystem::create_directory(file());
    live.Hijri_Def = 4;
    const StartupSettings startup = load();
    EXPECT_NE(startup.error, "");
    EXPECT_EQ(startup.cityName, "بنغازي");
    EXPECT_EQ(live.Hijri_Def, 0);
    EXPECT_TRUE(std::filesystem::is_directory(file()));
}

// A named pipe in the settings file's place would block the first read until some writer
// came: it is refused at once, said to be no regular file, and left alone.
TEST_F(Startup, ANamedPipeIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    const StartupSettings startup = load();
    EXPECT_NE(startup.error.find("not a regular file"), std::string::npos) << startup.error;
    EXPECT_EQ(startup.cityName, "بنغازي");
    // Reading the pipe gives the default at once, and writing it throws SettingsWriteError.
    EXPECT_EQ(SettingsStore(file()).ReadString(keys::CityName), "بنغازي");
    EXPECT_THROW(SettingsStore(file()).WriteString(keys::HoursHr, "12"), SettingsWriteError);
    EXPECT_TRUE(std::filesystem::is_fifo(file()));
}

// What a Linux editor saves: UTF-8, with or without a byte-order mark. It is read as UTF-8,
// its first section is not hidden by the mark, and it is written back whole in Windows-1256.
TEST_F(Startup, AUtf8FileIsReadAsUtf8AndRewrittenInTheCodePageWithoutCuts)
{
    const std::string message = "حي على الصلاة حي على الفلاح";
    // Runs once with no mark and once with the UTF-8 byte-order mark.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(mark.empty() ? "without mark" : "with mark");
        writeBytes(file(), mark + "[City]\r\nname=طرابلس\r\n[Mess]\r\nSub=" + message + "\r\n");
        const StartupSettings startup = load();
        EXPECT_EQ(startup.error, "");
        EXPECT_EQ(startup.cityName, "طرابلس");
        EXPECT_EQ(live.Sub, message);

        const std::string written = readBytes(file());
        EXPECT_EQ(written.rfind(utf8ToCp1256("[City]\r\nname=طرابلس\r\n"), 0), 0u);
        EXPECT_NE(written.find(utf8ToCp1256("\r\nSub=" + message + "\r\n")), std::string::npos);
        const std::string text = cp1256ToUtf8(written);
        // The byte-order mark must not make the parser miss [City] and append a second copy.
        EXPECT_EQ(text.find("[City]"), text.rfind("[City]")) << "the first section appears once";
        EXPECT_EQ(stored(keys::CityName), "طرابلس");
        EXPECT_EQ(stored(keys::MessSub), message);
    }
}

TEST_F(Startup, ACodePageFileThatLooksLikeNoUtf8StaysInTheCodePage)
{
    // Windows-1256 bytes that are not valid UTF-8 are read in the code page and kept in it.
    given("[City]\nname=سبها\n");
    EXPECT_EQ(load().cityName, "سبها");
    EXPECT_EQ(stored(keys::CityName), "سبها");
}

TEST(AfterPhrase, PadsWithTwoBlanksAndCutsTo15Characters)
{
    // Two blanks go on each side and the result is cut to fifteen characters: twelve digits keep
    // only one trailing blank, and an empty phrase gives four blanks.
    EXPECT_EQ(AfterPhrase("20 دقيقة"), "  20 دقيقة  ");
    EXPECT_EQ(AfterPhrase("123456789012"), "  123456789012 ");
    EXPECT_EQ(AfterPhrase(""), "    ");
}
