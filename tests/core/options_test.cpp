// The options: what the dialog shows for a settings file, the day clamp of the summer-time
// lists, and what its OK writes to the file and changes in memory.
#include "core/options/options_apply.h"
#include "core/options/options_loading.h"
#include "core/program/program_state.h"
#include "core/settings/live_settings.h"
#include "core/settings/settings_store.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zelvan::test {
namespace {

using Stored = std::vector<std::pair<SettingKey, std::string>>;

// Each test gets its own temporary folder. settings() opens a new SettingsStore on the same file
// at every call, so every read goes to the file as it stands.
class OptionsTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return m_dir / "Qor_File.ini"; }
    SettingsStore settings() const { return SettingsStore(file()); }
    void store(const Stored &values)
    {
        for (const auto &[key, text] : values)
            settings().WriteString(key, text);
    }
    std::string stored(const SettingKey &key) const
    {
        // The "<missing>" default tells a key that is absent from the file apart from one that is
        // stored empty.
        return settings().ReadString(key.section, key.key, "<missing>");
    }
    /// A first start: the complete file and the settings in memory.
    void firstStart() { LoadAndRewriteSettings(settings(), state.settings); }

    // The four callbacks only record their names in calls, so a test can see which of them
    // ApplyOptionsForm ran and in what order.
    OptionsOutcome apply(const OptionsForm &form)
    {
        SettingsStore store = settings();
        OptionsTarget target {store, state, windows, power, [this] { calls.push_back("hijri"); },
            [this] { calls.push_back("reload"); }, [this] { calls.push_back("redraw"); },
            [this] { calls.push_back("indicator"); }};
        return ApplyOptionsForm(form, target);
    }

    ProgramState state;
    FakeWindows windows;
    FakePower power;
    std::vector<std::string> calls;

private:
    TempDir m_dir;
};

// The indices shown here follow from the lists in the form. duaInterval index 3 stands for 120
// seconds. hijriCorrection is the correction plus 5, so a correction of 0 gives index 5. The
// summer-time day and month are zero-based, so index 13 is day 14.
TEST_F(OptionsTest, FirstStartFileShowsEveryDefault)
{
    firstStart();
    const OptionsForm form = LoadOptionsForm(settings(), state.settings);

    const int before[] = {5, 5, 10, 5, 5};
    const int after[] = {20, 15, 15, 5, 15};
    for (int i = 0; i < kReminderRows; ++i) {
        EXPECT_EQ(form.before[i], (ReminderOption {true, before[i]})) << i;
        EXPECT_EQ(form.after[i], (ReminderOption {true, after[i]})) << i;
    }
    EXPECT_EQ(form.beforeKind, 0);
    EXPECT_EQ(form.afterKind, 1);
    EXPECT_FALSE(form.athanSoundOff);
    EXPECT_TRUE(form.messageOn);
    EXPECT_EQ(form.messageText, "نم , لتدرك صلاة الصبح");
    EXPECT_EQ(form.messageTime, (MinuteOfDay {23, 30}));
    EXPECT_TRUE(form.duaOn);
    EXPECT_EQ(form.duaInterval, 3); // 120 seconds
    EXPECT_EQ(form.duaStay, 15);
    EXPECT_EQ(form.duaSound, 0);
    EXPECT_EQ(form.duaSide, 1);
    EXPECT_EQ(form.duaEdge, 0);
    EXPECT_EQ(form.ramadanFirst, (CalendarDay {2009, 8, 21}));
    EXPECT_EQ(form.hijriCorrection, 5); // "   0"
    EXPECT_FALSE(form.shutdownOn);
    EXPECT_FALSE(form.summerOn);
    EXPECT_EQ(form.summerStartDay, 13);
    EXPECT_EQ(form.summerEndMonth, 10);
}

// stored is the entire file for one case. inMemory adjusts the LiveSettings given to the loader,
// for the values that the form reads from memory rather than from the file.
struct LoadCase {
    const char *name;
    Stored stored; // the whole file: every other key is missing
    std::function<void(LiveSettings &)> inMemory;
    std::function<void(const OptionsForm &)> check;
};

TEST_F(OptionsTest, LoadingFollowsTheStoredTexts)
{
    using namespace keys;
    // A default-built form holds the preset that each control keeps when its stored text cannot be
    // used.
    const OptionsForm presets;
    // The cases give these worked ranges. Before-offsets of 45 and -3 both uncheck their row, and
    // after-offsets are checked up to 30 but not at 31. A stored after-kind of 7 shows as 0, while
    // a missing kind shows kNoChoice.
    const std::vector<LoadCase> cases {
        {"before-offset 45", {{BeforAdnTmBF, "45"}, {BeforAdnTmBD, "7"}}, {},
            [](const OptionsForm &f) {
                EXPECT_FALSE(f.before[0].on);
                EXPECT_EQ(f.before[1], (ReminderOption {true, 7}));
            }},
        {"before-offset -3", {{BeforAdnTmBF, "-3"}}, {},
            [](const OptionsForm &f) { EXPECT_FALSE(f.before[0].on); }},
        {"after-offset 30", {{AfterAdnTmAE, "30"}}, {},
            [](const OptionsForm &f) {
                EXPECT_EQ(f.after[4], (ReminderOption {true, 30}));
            }},
        {"after-offset 31", {{AfterAdnTmAE, "31"}}, {},
            [](const OptionsForm &f) { EXPECT_FALSE(f.after[4].on); }},
        {"kinds 2 and 7", {{BeforAdnKindBF, "2"}, {AfterAdnKindAF, "7"}}, {},
            [](const OptionsForm &f) {
                EXPECT_EQ(f.beforeKind, 2);
                EXPECT_EQ(f.afterKind, 0);
            }},
        {"kind missing", {{AfterAdnKindAF, "1"}}, {},
            [](const OptionsForm &f) {
                EXPECT_EQ(f.beforeKind, kNoChoice);
                EXPECT_EQ(f.afterKind, 1);
            }},
        {"du'a every 45 seconds", {{PrayDuration, "45"}, {PraySTYTim, "20"}, {PrayVPos, "1"}}, {},
            [&](const OptionsForm &f) {
                EXPECT_TRUE(f.duaOn);
                EXPECT_EQ(f.duaInterval, presets.duaInterval); // "  5 دقائق"
                EXPECT_EQ(f.duaStay, 20);
                EXPECT_EQ(f.duaEdge, 1);
            }},
        {"du'a off", {{PrayDuration, "0"}, {PraySnd, "1"}}, {},
            [&](const OptionsForm &f) {
                EXPECT_FALSE(f.duaOn);
                EXPECT_EQ(f.duaSound, presets.duaSound);
            }},
        {"message text 0 with a time", {{MessTm, "21:00:00"}, {MessSub, "0"}}, {},
            [](const OptionsForm &f) { EXPECT_FALSE(f.messageOn); }},
        {"message on", {{MessTm, "21:05:30"}, {MessSub, "قم للصلاة"}}, {},
            [](const OptionsForm &f) {
                EXPECT_TRUE(f.messageOn);
                EXPECT_EQ(f.messageText, "قم للصلاة");
                EXPECT_EQ(f.messageTime, (MinuteOfDay {21, 5}));
            }},
        {"shutdown 0", {{ShutTim, "0"}, {ShutHiper, "1"}, {ShutOnlyThis, "1"}}, {},
            [&](const OptionsForm &f) {
                EXPECT_FALSE(f.shutdownOn);
                EXPECT_EQ(f.shutdownKind, presets.shutdownKind);
                EXPECT_EQ(f.shutdownOnce, presets.shutdownOnce);
            }},
        {"shutdown at 05:00", {{ShutTim, "05:00:00"}, {ShutHiper, "1"}, {ShutOnlyThis, "4"}}, {},
            [](const OptionsForm &f) {
                EXPECT_TRUE(f.shutdownOn);
                EXPECT_EQ(f.shutdownTime, (MinuteOfDay {5, 0}));
                EXPECT_EQ(f.shutdownKind, 1);
                EXPECT_EQ(f.shutdownOnce, kNoChoice); // no such item
            }},
        {"summer on",
            {{SummerSumOn, "1"}, {SummerStartDay, "1"}, {SummerStartMonth, "4"},
                {SummerEndDay, "31"}, {SummerEndMonth, "10"}},
            {},
            [](const OptionsForm &f) {
                EXPECT_TRUE(f.summerOn);
                EXPECT_EQ(f.summerStartDay, 0);
                EXPECT_EQ(f.summerStartMonth, 3);
                EXPECT_EQ(f.summerEndDay, 30);
                EXPECT_EQ(f.summerEndMonth, 9);
            }},
        {"summer off keeps the presets", {{SummerSumOn, "0"}, {SummerStartDay, "1"}}, {},
            [&](const OptionsForm &f) {
                EXPECT_FALSE(f.summerOn);
                EXPECT_EQ(f.summerStartDay, presets.summerStartDay);
            }},
        {"Hijri correction +2", {}, [](LiveSettings &l) { l.Hijri_Def = 2; },
            [](const OptionsForm &f) { EXPECT_EQ(f.hijriCorrection, 7); }}, // " +2"
        {"Hijri correction 9", {}, [](LiveSettings &l) { l.Hijri_Def = 9; },
            [](const OptionsForm &f) { EXPECT_EQ(f.hijriCorrection, kNoChoice); }},
        {"athan sound off", {{AdanOff, "0"}}, [](LiveSettings &l) { l.AdanOff = 1; },
            [](const OptionsForm &f) { EXPECT_TRUE(f.athanSoundOff); }},
        {"Ramadan date", {{RamadanDay, "11"}, {RamadanMonth, "3"}, {RamadanYear, "2024"}}, {},
            [](const OptionsForm &f) {
                EXPECT_EQ(f.ramadanFirst, (CalendarDay {2024, 3, 11}));
            }},
        // Texts that are not the number, time or date a control needs leave that control at
        // its preset, and the rest still loads.
        {"not numbers",
            {{BeforAdnTmBF, "five"}, {BeforAdnTmBD, "2.5"}, {BeforAdnTmBA, "12"},
                {RamadanDay, "30"}, {RamadanMonth, "2"}, {RamadanYear, "2024"}, {ShutTim, "soon"},
                {ShutHiper, "x"}, {PrayDuration, "300"}, {PraySTYTim, "long"}, {MessTm, "25:00:00"},
                {MessSub, "نم"}},
            {},
            [&](const OptionsForm &f) {
                EXPECT_EQ(f.before[0], presets.before[0]);
                EXPECT_EQ(f.before[1], presets.before[1]);
                EXPECT_EQ(f.before[2], (ReminderOption {true, 12}));
                EXPECT_EQ(f.ramadanFirst, presets.ramadanFirst); // 30 February
                EXPECT_TRUE(f.shutdownOn);
                EXPECT_EQ(f.shutdownTime, presets.shutdownTime);
                EXPECT_EQ(f.shutdownKind, presets.shutdownKind);
                EXPECT_EQ(f.duaInterval, 4);
                EXPECT_EQ(f.duaStay, presets.duaStay);
                EXPECT_TRUE(f.messageOn);
                EXPECT_EQ(f.messageTime, presets.messageTime);
                EXPECT_EQ(f.messageText, "نم");
            }},
    };
    // The file is deleted before each case, so only that case's keys exist. Each case also gets a
    // fresh LiveSettings.
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file());
        store(c.stored);
        LiveSettings live;
        if (c.inMemory)
            c.inMemory(live);
        c.check(LoadOptionsForm(settings(), live));
    }
}

TEST_F(OptionsTest, EmptyOrUnreadableFileLeavesThePresets)
{
    // LiveSettings{} holds a correction that loads as index 5, so that field is set on the preset
    // form before comparing the whole form.
    OptionsForm presets;
    presets.hijriCorrection = 5; // from memory
    EXPECT_EQ(LoadOptionsForm(settings(), LiveSettings {}), presets);
    // A folder standing where the file should be makes the file unreadable. The values read from
    // memory still load.
    std::filesystem::create_directory(file()); // a folder where the file should be
    EXPECT_EQ(LoadOptionsForm(settings(), LiveSettings {}).hijriCorrection, 5);
}

TEST_F(OptionsTest, SummerDayIsClampedToItsMonth)
{
    // Days and months are zero-based indices, and so is the result. February clamps to 28 days in
    // every case, since no year is given.
    const struct {
        int day, month, expected;
    } cases[] = {
        {30, 3, 29}, // 31 April -> 30
        {29, 1, 27}, // 30 February -> 28
        {28, 1, 27}, // 29 February -> 28
        {27, 2, 27}, // 28, then March: stays 28
        {30, 2, 30}, // 31 March stays
        {29, 10, 29}, // 30 November stays
        {30, 10, 29}, // 31 November -> 30
        {30, 7, 30}, // 31 August stays
    };
    for (const auto &c : cases)
        EXPECT_EQ(ClampSummerDay(c.day, c.month), c.expected) << c.day << " " << c.month;
}

// expected lists only the keys to check after OK, not the whole file. hibernationAllowed sets what
// the fake power reports for that case.
struct ApplyCase {
    const char *name;
    std::function<void(OptionsForm &)> change;
    OptionsOutcome outcome;
    Stored expected; // keys the file holds afterwards
    std::function<void(const LiveSettings &)> check;
    bool hibernationAllowed = true;
};

// Each case starts from a first-start file and changes one part of the loaded form. It then checks
// the outcome, the stored texts, the values in memory, and the side effects that go with that
// outcome.
TEST_F(OptionsTest, OkWritesAndAppliesEachOption)
{
    using namespace keys;
    const auto noCheck = [](const LiveSettings &) {};
    const std::vector<ApplyCase> cases {
        {"after-reminder at 2 minutes",
            [](OptionsForm &f) {
                f.after[0] = {true, 2};
            },
            OptionsOutcome::Applied, {{AfterAdnTmAF, "2"}, {AfterAdAnmF, "دقيقتان"}},
            [](const LiveSettings &l) {
                EXPECT_DOUBLE_EQ(l.AdnTmAF, 2.0 / 1440);
                EXPECT_EQ(l.AfterPhraseF, "  دقيقتان  ");
            }},
        {"after-reminder at 12 minutes",
            [](OptionsForm &f) {
                f.after[0] = {true, 12};
            },
            OptionsOutcome::Applied, {{AfterAdnTmAF, "12"}, {AfterAdAnmF, "12 دقيقة"}},
            [](const LiveSettings &l) {
                EXPECT_DOUBLE_EQ(l.AdnTmAF, 12.0 / 1440);
                EXPECT_EQ(l.AfterPhraseF, "  12 دقيقة  ");
            }},
        {"after-reminder unchecked", [](OptionsForm &f) { f.after[0].on = false; },
            OptionsOutcome::Applied, {{AfterAdnTmAF, "0"}, {AfterAdAnmF, "0"}},
            [](const LiveSettings &l) {
                EXPECT_EQ(l.AdnTmAF, 0.0);
                EXPECT_EQ(l.AfterPhraseF, AfterPhrase("0")); // as a start-up would hold it
            }},
        {"before-reminders",
            [](OptionsForm &f) {
                f.before[0] = {true, 9};
                f.before[4].on = false;
            },
            OptionsOutcome::Applied,
            {{BeforAdnTmBF, "9"}, {BeforAdnTmBE, "0"}, {BeforAdnTmBA, "10"}},
            [](const LiveSettings &l) {
                EXPECT_DOUBLE_EQ(l.AdnTmBF, 9.0 / 1440);
                EXPECT_EQ(l.AdnTmBE, 0.0);
            }},
        {"du'a every 15 s with stay 40",
            [](OptionsForm &f) {
                f.duaInterval = 0;
                f.duaStay = 40;
            },
            OptionsOutcome::Applied, {{PrayDuration, "15"}, {PraySTYTim, "40"}},
            [](const LiveSettings &l) {
                EXPECT_EQ(l.Duration, 15);
                EXPECT_EQ(l.STYTim, 13);
            }},
        {"du'a every 30 s with stay 20",
            [](OptionsForm &f) {
                f.duaInterval = 1;
                f.duaStay = 20;
            },
            OptionsOutcome::Applied, {{PrayDuration, "30"}, {PraySTYTim, "20"}},
            [](const LiveSettings &l) {
                EXPECT_EQ(l.Duration, 30);
                EXPECT_EQ(l.STYTim, 20);
            }},
        {"du'a every minute with stay 60",
            [](OptionsForm &f) {
                f.duaInterval = 2;
                f.duaStay = 60;
            },
            OptionsOutcome::Applied, {{PrayDuration, "60"}, {PraySTYTim, "60"}},
            [](const LiveSettings &l) { EXPECT_EQ(l.STYTim, 58); }},
        {"du'a sound and places",
            [](OptionsForm &f) {
                f.duaSound = 1;
                f.duaSide = 0;
                f.duaEdge = 1;
            },
            OptionsOutcome::Applied, {{PraySnd, "1"}, {PrayPos, "0"}, {PrayVPos, "1"}},
            [](const LiveSettings &l) {
                EXPECT_EQ(l.Snd, 1);
                EXPECT_EQ(l.Pos, "0");
                EXPECT_EQ(l.VPos, "1");
            }},
        {"du'a off",
            [](OptionsForm &f) {
                f.duaOn = false;
                f.duaSound = 1;
                f.duaSide = 0;
                f.duaEdge = 1;
            },
            OptionsOutcome::Applied,
            {{PrayDuration, "0"}, {PraySTYTim, "0"}, {PraySnd, "0"}, {PrayPos, "1"},
                {PrayVPos, "0"}},
            [](const LiveSettings &l) {
                EXPECT_EQ(l.Duration, 0);
                EXPECT_EQ(l.STYTim, 0);
                EXPECT_EQ(l.Snd, 0);
                EXPECT_EQ(l.Pos, "1");
                EXPECT_EQ(l.VPos, "0");
            }},
        {"shutdown off",
            [](OptionsForm &f) {
                f.shutdownKind = 1;
                f.shutdownOnce = 0;
            },
            OptionsOutcome::Applied, {{ShutTim, "0"}, {ShutHiper, "0"}, {ShutOnlyThis, "1"}},
            [](const LiveSettings &l) {
                EXPECT_EQ(l.Tim, "0");
                EXPECT_EQ(l.Shut_Hiper, "0");
                EXPECT_EQ(l.Only_This, "1");
            }},
        {"shutdown at 05:00 this time only",
            [](OptionsForm &f) {
                f.shutdownOn = true;
                f.shutdownTime = {5, 0};
                f.shutdownOnce = 0;
            },
            OptionsOutcome::Applied, {{ShutTim, "05:00:00"}, {ShutHiper, "0"}, {ShutOnlyThis, "0"}},
            [](const LiveSettings &l) {
                EXPECT_EQ(l.Tim, "05:00:00");
                EXPECT_EQ(l.Only_This, "0");
            }},
        {"hibernation where it is allowed",
            [](OptionsForm &f) {
                f.shutdownOn = true;
                f.shutdownKind = 1;
                f.shutdownOnce = 1;
                f.shutdownTime = {22, 45};
            },
            OptionsOutcome::Applied, {{ShutTim, "22:45:00"}, {ShutHiper, "1"}, {ShutOnlyThis, "1"}},
            [](const LiveSettings &l) { EXPECT_EQ(l.Shut_Hiper, "1"); }},
        {"hibernation unavailable",
            [](OptionsForm &f) {
                f.before[0] = {true, 9};
                f.shutdownOn = true;
                f.shutdownKind = 1;
                f.summerOn = true;
                f.summerStartDay = 0;
                f.duaOn = false;
            },
            OptionsOutcome::HibernationUnavailable,
            {{BeforAdnTmBF, "9"}, {ShutTim, "0"}, {ShutHiper, "0"}, {SummerSumOn, "0"},
                {SummerStartDay, "14"}, {PrayDuration, "120"}},
            [](const LiveSettings &l) {
                EXPECT_DOUBLE_EQ(l.AdnTmBF, 9.0 / 1440);
                EXPECT_EQ(l.Tim, "0");
                EXPECT_EQ(l.Duration, 120);
            },
            false},
        {"summer time on",
            [](OptionsForm &f) {
                f.summerOn = true;
                f.summerStartDay = 0;
                f.summerStartMonth = 3;
                f.summerEndDay = 30;
                f.summerEndMonth = 9;
            },
            OptionsOutcome::Applied,
            {{SummerSumOn, "1"}, {SummerStartDay, "1"}, {SummerStartMonth, "4"},
                {SummerEndDay, "31"}, {SummerEndMonth, "10"}},
            noCheck},
        {"summer time off writes only the switch", [](OptionsForm &f) { f.summerStartDay = 0; },
            OptionsOutcome::Applied, {{SummerSumOn, "0"}, {SummerStartDay, "14"}}, noCheck},
        {"start month April to April, summer off",
            [](OptionsForm &f) { f.summerStartMonth = f.summerEndMonth = 3; },
            OptionsOutcome::MonthsRefused, {}, noCheck},
        {"start month April to April, summer on",
            [](OptionsForm &f) {
                f.summerOn = true;
                f.summerStartMonth = f.summerEndMonth = 3;
                f.before[0].minutes = 9;
            },
            OptionsOutcome::MonthsRefused, {}, noCheck},
        {"November to March",
            [](OptionsForm &f) {
                f.summerOn = true;
                f.summerStartMonth = 10;
                f.summerEndMonth = 2;
            },
            OptionsOutcome::MonthsRefused, {}, noCheck},
        {"Hijri +1", [](OptionsForm &f) { f.hijriCorrection = 6; }, OptionsOutcome::Applied,
            {{HijriDef, "+1"}}, [](const LiveSettings &l) { EXPECT_EQ(l.Hijri_Def, 1); }},
        {"Hijri -5", [](OptionsForm &f) { f.hijriCorrection = 0; }, OptionsOutcome::Applied,
            {{HijriDef, "-5"}}, [](const LiveSettings &l) { EXPECT_EQ(l.Hijri_Def, -5); }},
        {"reminder kinds",
            [](OptionsForm &f) {
                f.beforeKind = 2;
                // kNoChoice is written as "-1", but the value in memory keeps its first-start 1.
                f.afterKind = kNoChoice;
            },
            OptionsOutcome::Applied, {{BeforAdnKindBF, "2"}, {AfterAdnKindAF, "-1"}},
            [](const LiveSettings &l) {
                EXPECT_EQ(l.AdnKindBF, 2);
                EXPECT_EQ(l.AdnKindAF, 1); // no choice: unchanged
            }},
        {"athan sound off", [](OptionsForm &f) { f.athanSoundOff = true; }, OptionsOutcome::Applied,
            {{AdanOff, "1"}}, [](const LiveSettings &l) { EXPECT_EQ(l.AdanOff, 1); }},
        {"message off", [](OptionsForm &f) { f.messageOn = false; }, OptionsOutcome::Applied,
            {{MessSub, "0"}, {MessTm, "0"}},
            [](const LiveSettings &l) {
                EXPECT_EQ(l.Sub, "0");
                EXPECT_EQ(l.Tm, "0");
            }},
        {"message of two lines",
            [](OptionsForm &f) {
                // A line break in the message is saved as a space, in the file and in memory.
                f.messageText = "قم\nللصلاة";
                f.messageTime = {21, 5};
            },
            OptionsOutcome::Applied, {{MessSub, "قم للصلاة"}, {MessTm, "21:05:00"}},
            [](const LiveSettings &l) {
                EXPECT_EQ(l.Sub, "قم للصلاة");
                EXPECT_EQ(l.Tm, "21:05:00");
            }},
        {"first of Ramadan",
            [](OptionsForm &f) {
                f.ramadanFirst = {2024, 3, 11};
            },
            OptionsOutcome::Applied,
            {{RamadanDay, "11"}, {RamadanMonth, "3"}, {RamadanYear, "2024"}}, noCheck},
    };
    // This is the order in which a fully applied form runs the four callbacks.
    const std::vector<std::string> applied {"hijri", "reload", "redraw", "indicator"};
    for (const ApplyCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file());
        // All state is reset for each case. The counter is set to 77, so a case can show whether
        // OK reset it to 0 or left it alone.
        state = ProgramState {};
        firstStart();
        state.duaIntervalCount = 77;
        windows = FakeWindows {};
        power.hibernateAllowed = c.hibernationAllowed;
        calls.clear();
        // These bytes are taken before OK, so a refused case can show that nothing was written.
        const std::string before = readBytes(file());
        OptionsForm form = LoadOptionsForm(settings(), state.settings);
        if (c.change)
            c.change(form);

        EXPECT_EQ(apply(form), c.outcome);
        for (const auto &[key, text] : c.expected)
            EXPECT_EQ(stored(key), text) << key.key;
        c.check(state.settings);
        switch (c.outcome) {
        case OptionsOutcome::MonthsRefused:
            EXPECT_EQ(readBytes(file()), before);
            // The notice is a single text in which "|" divides its two lines, shown at a width of
            // 250.
            EXPECT_EQ(windows.notices,
                std::vector<std::string> {"تأكد من ضبط التاريخ|مثلاً :  من شهر مارس إلى أكتوبر"});
            EXPECT_EQ(windows.noticeWidths, std::vector<int> {250});
            EXPECT_EQ(state.duaIntervalCount, 77);
            EXPECT_TRUE(calls.empty());
            break;
        case OptionsOutcome::HibernationUnavailable:
            EXPECT_EQ(windows.cannotShutDown,
                std::vector<CannotShutDownForm> {CannotShutDownForm::Design});
            EXPECT_EQ(calls, std::vector<std::string> {"hijri"});
            break;
        case OptionsOutcome::Applied:
            EXPECT_EQ(state.duaIntervalCount, 0);
            EXPECT_EQ(calls, applied);
            EXPECT_TRUE(windows.cannotShutDown.empty());
            break;
        }
    }
}

} // namespace
} // namespace zelvan::test
