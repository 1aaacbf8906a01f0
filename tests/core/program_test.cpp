/*
 * Exercises Program from outside over fakes of every port: the start-up show sequence, the
 * clock-form toggle, the summer shift, dialog refreshes, the tray indicator, the start-up sound,
 * store failures, settings-file robustness, store dialogs and the change of date. The fixture sets
 * up the same fakes as ProgramFakes with the clock on a Tuesday morning. store() and stored()
 * write and read the settings file directly, so a test can prepare it or inspect what a program
 * left there. storedTimes() reads a day's row through a separate PrayerStore, so expected times
 * come from the database rather than from the program under test. Several tests build a second
 * program to check what the first stored.
 */
#include "core/calendar/hijri.h"
#include "core/expected_sizes.h"
#include "core/program/program.h"
#include "core/program/program_identity.h"
#include "core/program_end.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "store_test_support.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvan::test {
namespace {

// The one notice expected when the store cannot be used, compared whole.
const std::string kNotice = "توجد ملفات محذوفة|اعد تنصيب البرنامج";

// A Tuesday morning, between Fajr and Dhuhr.
DateTime tuesdayMorning()
{
    return DateTime::fromCivil({2026, 3, 10, 9, 15, 0, 0});
}

class ProgramTest : public ::testing::Test {
protected:
    // Each call makes a new program over the same fakes and folders, so a second program sees what
    // the first stored.
    std::unique_ptr<Program> makeProgram()
    {
        return std::make_unique<Program>(ProgramPorts {clock, athanPlayer, secondaryPlayer, tray,
                                             folders.windows, power, shell, view},
            ProgramPaths {folders.programDir, folders.userDir});
    }
    void store(const SettingKey &key, const std::string &text)
    {
        std::filesystem::create_directories(folders.userDir);
        // Writes through a fresh SettingsStore, so the value is in the file before any program
        // reads it.
        SettingsStore(settingsFilePath(folders.userDir)).WriteString(key, text);
    }
    std::string stored(const SettingKey &key) const
    {
        // Returns <missing> for an absent key, which tells it apart from an empty value.
        return SettingsStore(settingsFilePath(folders.userDir))
            .ReadString(key.section, key.key, "<missing>");
    }
    // Benghazi's six unshifted times for the date, in the window's order, read on their own.
    std::array<DateTime, 6> storedTimes(DateTime date)
    {
        // A reader of its own, so the expected times do not depend on the program being tested.
        PrayerStore reader(folders.programDir, folders.userDir, folders.windows);
        const TodayTimes t = reader.LoadDayRow(date);
        // Fajr, sunrise, Dhuhr, Asr, Maghrib, Isha.
        return {t.Fajer, t.Sherook, t.Dahor, t.Aser, t.Makrib, t.Esha};
    }

    StoreFolders folders;
    FakeClock clock {tuesdayMorning()};
    FakeAudioPlayer athanPlayer, secondaryPlayer;
    FakeTray tray;
    FakePower power;
    FakeShell shell;
    FakeMainView view;
};

TEST_F(ProgramTest, FirstStartShowsBenghaziInTwelveHourForm)
{
    auto program = makeProgram();
    program->RunShowSequence();

    EXPECT_EQ(view.city, "بنغازي");
    EXPECT_EQ(view.date, "2026/03/10");
    EXPECT_EQ(view.weekday, 3); // Tuesday
    EXPECT_EQ(view.hijri, ShowHijriDate(tuesdayMorning(), 0)->label);
    // HoursHr stores the toggle's label, the opposite of the form shown: 24 while twelve-hour
    // times are shown, 12 while 24-hour times are.
    EXPECT_EQ(view.toggle, "24");
    EXPECT_EQ(view.title.rfind("Zelvan - الإصدار الثالث 3.3   - ", 0), 0u) << view.title;

    const auto times = storedTimes(tuesdayMorning());
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(view.times.times[i], FormatTime12(times[i])) << i;
        // Twelve-hour times are five characters, hh:nn, with the morning or evening letter kept
        // apart in letters.
        EXPECT_EQ(view.times.times[i].size(), 5u) << i;
    }
    EXPECT_EQ(view.times.letters[0], "ص"); // Fajr
    EXPECT_EQ(view.times.letters[5], "م"); // Isha

    EXPECT_EQ(view.remainingCaption, "بقي على أذان الظهر");
    EXPECT_EQ(view.elapsedCaption, "مضى على أذان الفجر");
    ASSERT_FALSE(tray.toolTips.empty());
    EXPECT_EQ(tray.toolTips.back(), program->IndicatorSummary());

    // The first start writes its defaults back to the settings file.
    EXPECT_EQ(stored(keys::HoursHr), "24");
    EXPECT_EQ(stored(keys::CityName), "بنغازي");
    EXPECT_EQ(
        program->state().lastLoadedDate, static_cast<int>(DateTime::fromDate(2026, 3, 10).value()));
    EXPECT_EQ(program->CurrentTableName(), "Benghazi");
    // The store is closed again once the show sequence ends.
    EXPECT_FALSE(program->store().isOpen());
    EXPECT_TRUE(folders.windows.errorReports.empty());
    EXPECT_TRUE(athanPlayer.played.empty()); // no start-up sound delivered here
}

TEST_F(ProgramTest, StoredCityAndTwentyFourHourFormAreUsed)
{
    store(keys::HoursHr, "12");
    store(keys::CityName, "طرابلس");
    auto program = makeProgram();
    program->RunShowSequence();

    EXPECT_EQ(view.city, "طرابلس");
    EXPECT_EQ(program->CurrentTableName(), "Tripoli");
    EXPECT_EQ(view.toggle, "12");
    PrayerStore reader(folders.programDir, folders.userDir, folders.windows);
    reader.SelectCity("طرابلس");
    const TodayTimes t = reader.LoadDayRow(tuesdayMorning());
    // The second argument is the count of trailing blanks: the show sequence pads Fajr with one
    // and Isha with two, and 24-hour form shows no letters.
    EXPECT_EQ(view.times.times[0], FormatTime24(t.Fajer, 1));
    EXPECT_EQ(view.times.times[5], FormatTime24(t.Esha, 2));
    EXPECT_EQ(view.times.letters[0], "");
    EXPECT_EQ(stored(keys::HoursHr), "12");
}

TEST_F(ProgramTest, SummerShiftOutsideTheWindowMovesTheTimesAnHourEarlier)
{
    store(keys::SummerSumOn, "1");
    store(keys::SummerStartMonth, "4"); // 10 March lies outside 14 April .. 10 November
    store(keys::HoursHr, "12");
    auto program = makeProgram();
    program->RunShowSequence();
    const auto times = storedTimes(tuesdayMorning());
    // An hour is 1.0/24 of a day in DateTime's units, so times[2] - 1.0/24 is Dhuhr moved an hour
    // earlier.
    EXPECT_EQ(view.times.times[2], FormatTime24(times[2] - 1.0 / 24, 2));
    EXPECT_EQ(program->state().today.Dahor, times[2] - 1.0 / 24);
}

TEST_F(ProgramTest, ClockToggleSwitchesTheFormAndIsRemembered)
{
    {
        // The program is destroyed at the end of this block, so the next one starts from the
        // settings file alone.
        auto program = makeProgram();
        program->RunShowSequence();
        const DayTimeTexts twelve = view.times;
        program->ToggleClockMode();
        EXPECT_EQ(view.toggle, "12");
        EXPECT_EQ(view.times.letters[0], "");
        EXPECT_EQ(view.times.times[0].size(), 6u); // "hh:nn" and one blank
        EXPECT_EQ(view.times.times[1].size(), 7u); // two blanks
        EXPECT_EQ(stored(keys::HoursHr), "12");
        program->ToggleClockMode();
        EXPECT_EQ(view.toggle, "24");
        EXPECT_EQ(view.times.times[0], twelve.times[0]);
        EXPECT_EQ(view.times.letters[0], twelve.letters[0]);
        EXPECT_EQ(stored(keys::HoursHr), "24");
        // A third toggle leaves 12 stored for the next program.
        program->ToggleClockMode();
    }
    auto next = makeProgram();
    next->RunShowSequence();
    EXPECT_EQ(view.toggle, "12");
    // The state holds the form shown, twenty-four-hour, while the toggle reads 12.
    EXPECT_EQ(next->state().clockMode, ClockMode::TwentyFourHour);
}

TEST_F(ProgramTest, DialogRefreshesUseTheNewSettingsAtOnce)
{
    auto program = makeProgram();
    program->RunShowSequence();
    const std::string todayHijri = view.hijri;
    // A Hijri_Def of 1 moves the Hijri label one day on, to the label for tomorrow.
    program->liveSettings().Hijri_Def = 1;
    program->RefreshHijriDate();
    EXPECT_EQ(view.hijri, ShowHijriDate(tuesdayMorning() + 1, 0)->label);
    EXPECT_NE(view.hijri, todayHijri);

    // Settings written to the file are taken up by ReloadTodayTimes without a restart, and
    // RedrawDayTimes then puts them in the view.
    store(keys::SummerSumOn, "1");
    store(keys::SummerStartMonth, "4");
    program->ReloadTodayTimes();
    program->RedrawDayTimes();
    const auto times = storedTimes(tuesdayMorning());
    EXPECT_EQ(program->state().today.Fajer, times[0] - 1.0 / 24);
    EXPECT_EQ(view.times.times[0], FormatTime12(times[0] - 1.0 / 24));
}

TEST_F(ProgramTest, StartupCountdownEndsOnTheSixthTick)
{
    auto program = makeProgram();
    program->RunShowSequence();
    // Five calls return false; the sixth reports the countdown done.
    for (int tick = 1; tick <= 5; ++tick)
        EXPECT_FALSE(program->StartupCountdown()) << tick;
    EXPECT_TRUE(program->StartupCountdown());
}

TEST_F(ProgramTest, MinimizeShowsTheIndicatorAsTooltipAndBalloon)
{
    auto program = makeProgram();
    program->RunShowSequence();
    program->MinimizeToTray();

    const std::string summary = program->IndicatorSummary();
    // The summary opens with a carriage return and two blanks before the elapsed caption.
    EXPECT_EQ(summary.rfind("\r  مضى على أذان الفجر ", 0), 0u) << summary;
    ASSERT_EQ(tray.balloons.size(), 1u);
    EXPECT_EQ(tray.balloons[0].text, summary);
    EXPECT_EQ(tray.balloons[0].icon, BalloonIcon::None);
    // Ten seconds, matching the ten ticks after which the clock tests see the balloon taken down.
    EXPECT_EQ(tray.balloons[0].seconds, 10);
    EXPECT_EQ(tray.toolTips.back(), summary);
    EXPECT_TRUE(program->state().balloonArmed);
    EXPECT_EQ(program->state().balloonCountdown, 0);
}

TEST_F(ProgramTest, ActivationRefreshesTheIndicatorAtOnce)
{
    auto program = makeProgram();
    program->RunShowSequence();
    // 23:00 is after Isha; activation alone, with no tick, must bring the captions and tooltip up
    // to date.
    clock.set(2026, 3, 10, 23, 0, 0);
    program->OnWindowActivated();
    EXPECT_EQ(view.elapsedCaption, "مضى على أذان العشاء");
    EXPECT_EQ(view.remainingCaption, "بقي على أذان الفجر");
    EXPECT_EQ(tray.toolTips.back(), program->IndicatorSummary());
}

TEST_F(ProgramTest, StartupSoundPlaysOnlyAtItsDeliveredSize)
{
    // expectedSize is empty when this build delivers no start-up sound; one byte over the
    // delivered size, or 1000 bytes, makes the file the wrong size either way.
    const auto expected = expectedSize("A_P.mp3");
    writeBytes(folders.programDir / "A_P.mp3", std::string(expected ? *expected + 1 : 1000, 'x'));
    {
        auto program = makeProgram();
        program->RunShowSequence();
        EXPECT_TRUE(athanPlayer.played.empty());
        EXPECT_FALSE(view.times.times[0].empty()); // the rest of the start is the same
    }
    if (!expected)
        GTEST_SKIP() << "no start-up sound is delivered with this build";
    // Only the size counts: a file of the delivered size plays whatever it holds.
    writeBytes(folders.programDir / "A_P.mp3", std::string(*expected, 'x'));
    auto program = makeProgram();
    program->RunShowSequence();
    EXPECT_EQ(athanPlayer.played, std::vector<std::string> {"A_P.mp3"});
    // The first call recorded on the player is a close, made before the play.
    EXPECT_EQ(athanPlayer.calls.front(), "close");
}

TEST_F(ProgramTest, UnusableStoreEndsTheProgramBeforeAnythingShows)
{
    // Without the packaged database the store cannot be used.
    std::filesystem::remove(folders.packaged());
    auto program = makeProgram();
    // RunShowSequence throws ProgramEndRequested after the notice and before any view field is
    // filled.
    EXPECT_THROW(program->RunShowSequence(), ProgramEndRequested);
    EXPECT_EQ(folders.windows.notices, std::vector<std::string> {kNotice});
    EXPECT_TRUE(view.city.empty());
    EXPECT_TRUE(view.times.times[0].empty());
}

TEST_F(ProgramTest, UnreadableSettingsFileIsReportedOnceAndTheStartGoesOn)
{
    // A folder where the settings file should be: it can be neither read nor replaced.
    std::filesystem::create_directories(settingsFilePath(folders.userDir));
    // Despite the unreadable file the start goes on with defaults, Benghazi and toggle 24, after a
    // single error report.
    auto program = makeProgram();
    program->RunShowSequence();
    EXPECT_EQ(folders.windows.errorReports.size(), 1u);
    EXPECT_EQ(view.city, "بنغازي");
    EXPECT_EQ(view.toggle, "24");
    EXPECT_FALSE(view.times.times[0].empty());
    EXPECT_EQ(view.remainingCaption, "بقي على أذان الظهر");
}

// What a write killed halfway left in the per-user folder goes at the next start; the files
// of a writer still running, and everything that is not the program's, stay.
TEST_F(ProgramTest, StaleTemporaryFilesAreRemovedAtStartUp)
{
    store(keys::CityName, "سرت");
    const auto file = [this](const std::string &name) { return folders.userDir / name; };
    // A process id that no process has: above the kernel's largest.
    const std::string gone = "4194304";
    // This test process is alive, so a temporary bearing its id belongs to a writer still running.
    const std::string alive = std::to_string(::getpid());
    // Leftovers to remove: settings temporaries named tmp-pid-counter whose process is gone, and
    // the database's .part file.
    const std::vector<std::string> stale {
        "Qor_File.ini.tmp-" + gone + "-0", "Qor_File.ini.tmp-" + gone + "-12", "Data_.mdb.part"};
    // Kept: a live writer's temporary, a non-numeric id, another file's temporary, a backup and an
    // unrelated .part file, so removal needs the exact file name and a dead numeric id.
    const std::vector<std::string> kept {"Qor_File.ini.tmp-" + alive + "-0", "Qor_File.ini.tmp-x-0",
        "notes.tmp-" + gone + "-0", "Qor_File.ini.bak", "mine.part"};
    for (const std::string &name : stale)
        writeBytes(file(name), "half");
    for (const std::string &name : kept)
        writeBytes(file(name), "mine");

    makeProgram()->RunShowSequence();
    for (const std::string &name : stale)
        EXPECT_FALSE(std::filesystem::exists(file(name))) << name;
    for (const std::string &name : kept)
        EXPECT_TRUE(std::filesystem::exists(file(name))) << name;
    // The settings file itself survives the cleanup.
    EXPECT_EQ(view.city, "سرت");
}

// A settings write killed at each of its steps leaves the file whole, old or new, and the
// next start leaves no temporary file behind. The write runs in a child process that kills
// itself at the step.
TEST_F(ProgramTest, ASettingsWriteKilledAtAnyStepLeavesTheFileWholeAndNoTemporaryFile)
{
    enum class Step { BeforeTheWrite, TemporaryEmpty, TemporaryHalf, TemporaryWhole, AfterRename };
    struct Case {
        const char *what;
        Step step;
        const char *city; // the city the file names afterwards
        bool temporaryLeft;
    };
    // The file names the old city until the rename and the new one after it; a temporary remains
    // only when the kill comes after it was created and before the rename.
    const Case cases[] = {
        {"before the temporary file", Step::BeforeTheWrite, "سرت", false},
        {"temporary file created, nothing in it", Step::TemporaryEmpty, "سرت", true},
        {"halfway through the temporary file", Step::TemporaryHalf, "سرت", true},
        {"temporary file whole, before the rename", Step::TemporaryWhole, "سرت", true},
        {"after the rename", Step::AfterRename, "طرابلس", false},
    };
    // Lists the settings temporaries left in the user folder, by their name prefix.
    const auto temporaries = [this] {
        std::vector<std::string> found;
        for (const auto &entry : std::filesystem::directory_iterator(folders.userDir))
            if (entry.path().filename().string().rfind("Qor_File.ini.tmp-", 0) == 0)
                found.push_back(entry.path().filename().string());
        return found;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a file naming the first city.
        store(keys::CityName, "سرت");
        const std::filesystem::path file = settingsFilePath(folders.userDir);
        const std::string before = readBytes(file);

        // The child process takes the kill, so the test process lives on to check the files.
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // SIGKILL cannot be caught, so no destructor or cleanup runs, as in a real kill.
            const auto killHere = [] { ::kill(::getpid(), SIGKILL); };
            const Step step = c.step;
            // The hook does the writing of the temporary file's bytes, so a kill can land before,
            // during or after them.
            SettingsStore writer(file, [&](int fd, const void *data, std::size_t size) {
                if (step == Step::TemporaryEmpty)
                    killHere();
                if (step == Step::TemporaryHalf) {
                    // Writes half the bytes, then dies, leaving a partial temporary file.
                    [[maybe_unused]] const ssize_t half = ::write(fd, data, size / 2);
                    killHere();
                }
                const ssize_t written = ::write(fd, data, size);
                if (step == Step::TemporaryWhole)
                    killHere();
                return written;
            });
            if (step == Step::BeforeTheWrite)
                killHere();
            writer.WriteString(keys::CityName, "طرابلس");
            // Reached only when the write and rename have finished; dying here is the after-rename
            // case.
            killHere();
            ::_exit(0); // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must have died by SIGKILL rather than exited, or the case tested no kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        EXPECT_EQ(temporaries().size(), c.temporaryLeft ? 1U : 0U);
        if (c.step != Step::AfterRename) {
            // Compared byte for byte, not just by the city it names.
            EXPECT_TRUE(readBytes(file) == before);
        }
        EXPECT_EQ(stored(keys::CityName), c.city);

        // The child has been reaped, so its id is dead; the next start removes its temporary and
        // reads the whole file.
        makeProgram()->RunShowSequence();
        EXPECT_TRUE(temporaries().empty());
        EXPECT_EQ(view.city, c.city);
    }
}

TEST_F(ProgramTest, StoreDialogRunsWithTheStoreOpenAndClosesItAfter)
{
    auto program = makeProgram();
    program->RunShowSequence();
    bool ranOpen = false;
    // The callback sees the store open while it runs.
    program->RunStoreDialog([&] { ranOpen = program->store().isOpen(); });
    EXPECT_TRUE(ranOpen);
    EXPECT_FALSE(program->store().isOpen());

    // A throwing dialog still leaves the store closed and posts no notice; the exception does not
    // escape RunStoreDialog, or the test would fail here.
    program->RunStoreDialog([] { throw std::runtime_error("the dialog could not be built"); });
    EXPECT_FALSE(program->store().isOpen());
    EXPECT_TRUE(folders.windows.notices.empty());
}

TEST_F(ProgramTest, StoreThatCannotBeOpenedForADialogEndsTheProgram)
{
    auto program = makeProgram();
    program->RunShowSequence();
    // The working database removed after the start, so opening the store for the dialog fails.
    std::filesystem::remove(folders.working());
    bool ran = false;
    // The dialog body never runs, and the program ends with the same notice as a failed start.
    EXPECT_THROW(program->RunStoreDialog([&] { ran = true; }), ProgramEndRequested);
    EXPECT_FALSE(ran);
    EXPECT_EQ(folders.windows.notices, std::vector<std::string> {kNotice});
}

TEST_F(ProgramTest, ChangeOfDateReloadsTheDayWithoutBlanks)
{
    store(keys::HoursHr, "12");
    auto program = makeProgram();
    program->RunShowSequence();
    const DateTime midnight = DateTime::fromDate(2026, 3, 11);
    clock.set(midnight);
    // ReloadDay is called through SchedulerHost, the interface Program implements.
    SchedulerHost &host = *program;
    host.ReloadDay(midnight);

    EXPECT_EQ(view.date, "2026/03/11");
    EXPECT_EQ(view.weekday, 4);
    EXPECT_EQ(view.hijri, ShowHijriDate(midnight, 0)->label);
    const auto times = storedTimes(midnight);
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_EQ(view.times.times[i], FormatTime24(times[i], 0)) << i;
    EXPECT_EQ(program->state().lastLoadedDate, static_cast<int>(midnight.value()));
    EXPECT_FALSE(program->store().isOpen());

    // An open options window keeps the connection for itself.
    folders.windows.open.insert(WindowKind::Options);
    // With an options window open the reload leaves the store open for it.
    host.ReloadDay(midnight + 1);
    EXPECT_TRUE(program->store().isOpen());
}

TEST_F(ProgramTest, UnreadableRowAtTheChangeOfDateKeepsYesterday)
{
    alter(folders.packaged(), "UPDATE Benghazi SET Fajer = 2.25 WHERE Dsrch = '11/03'");
    auto program = makeProgram();
    program->RunShowSequence();
    const TodayTimes yesterday = program->state().today;
    SchedulerHost &host = *program;
    // ReloadDay throws StoreError to its caller and changes nothing first: today's times, the date
    // shown and lastLoadedDate all stay yesterday's.
    EXPECT_THROW(host.ReloadDay(DateTime::fromDate(2026, 3, 11)), StoreError);
    EXPECT_EQ(program->state().today, yesterday);
    EXPECT_EQ(view.date, "2026/03/10");
    EXPECT_EQ(
        program->state().lastLoadedDate, static_cast<int>(DateTime::fromDate(2026, 3, 10).value()));
}

} // namespace
} // namespace zelvan::test
