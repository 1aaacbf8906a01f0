/*
 * Drives a Program through its one-second tick handler against a fake clock and checks what
 * happens as seconds pass. Covered are the minimize balloon timing out, the day change at
 * midnight, a database row that cannot be read, the athan at its stored time, re-entry from a
 * window opened during a tick, and ticks after the exit. start() sets the clock, builds the
 * program and runs its show sequence; tickSeconds() then moves the clock one second before each
 * OnClockTick, so clock time and ticks stay in step. Tests that need an exact moment set the clock
 * directly and call OnClockTick once before counting ticks.
 */
#include "core/settings/settings_store.h"
#include "program_fakes.h"

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

// The program driven by its one-second timer, one tick per wall-clock second.
class ProgramClock : public ::testing::Test, protected ProgramFakes {
protected:
    // The clock is set first, so the program is built and shown at that moment.
    void start(DateTime at)
    {
        clock.set(at);
        program = makeProgram();
        program->RunShowSequence();
    }
    void tickSeconds(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The clock moves before each tick, so every OnClockTick sees a new second.
            clock.advanceSecond();
            program->OnClockTick();
        }
    }

    // Null until start() builds it.
    std::unique_ptr<Program> program;
};

TEST_F(ProgramClock, MinimizeBalloonIsTakenDownTenTicksLater)
{
    start(DateTime::fromCivil({2026, 3, 10, 9, 15, 2, 0}));
    program->MinimizeToTray();
    // Nine ticks leave only the balloon shown at minimize.
    tickSeconds(9);
    ASSERT_EQ(tray.balloons.size(), 1u);
    // The tenth tick adds a second balloon with empty text, which takes the first down, and
    // disarms the balloon.
    tickSeconds(1);
    ASSERT_EQ(tray.balloons.size(), 2u);
    EXPECT_EQ(tray.balloons[1].text, "");
    EXPECT_FALSE(program->state().balloonArmed);
}

TEST_F(ProgramClock, MidnightReloadsTheDayAndRefreshesTheIndicator)
{
    // Three seconds before midnight: two ticks reach 23:59:59 with the date unchanged, and the
    // third crosses into the new day.
    start(DateTime::fromCivil({2026, 3, 10, 23, 59, 57, 0}));
    // Cleared so the check below shows the caption was set again by the midnight reload and not
    // kept from the start.
    view.elapsedCaption.clear();
    tickSeconds(2);
    EXPECT_EQ(view.date, "2026/03/10");
    tickSeconds(1); // 00:00:00
    EXPECT_EQ(view.date, "2026/03/11");
    // 4 is Wednesday, one after the Tuesday value 3 that the first start shows.
    EXPECT_EQ(view.weekday, 4);
    EXPECT_EQ(
        program->state().lastLoadedDate, static_cast<int>(DateTime::fromDate(2026, 3, 11).value()));
    // Just after midnight the last athan passed is Isha's and the next is Fajr's.
    EXPECT_EQ(view.elapsedCaption, "مضى على أذان العشاء");
    EXPECT_EQ(view.remainingCaption, "بقي على أذان الفجر");
    // The reload leaves the store closed and reports no error.
    EXPECT_FALSE(program->store().isOpen());
    EXPECT_TRUE(folders.windows.errorReports.empty());
}

TEST_F(ProgramClock, UnreadableRowIsReportedOnceAndReadWhenItCanBe)
{
    // A row that even a fresh copy of the packaged database does not mend.
    alter(folders.packaged(), "UPDATE Benghazi SET Fajer = 2.25 WHERE Dsrch = '11/03'");
    // 23:59:58 plus eight ticks: the second tick reaches midnight and fails to read the new row,
    // and the six after it keep the old day without adding a report.
    start(DateTime::fromCivil({2026, 3, 10, 23, 59, 58, 0}));
    const TodayTimes yesterday = program->state().today;

    tickSeconds(8); // 23:59:59 .. 00:00:06
    EXPECT_EQ(folders.windows.errorReports.size(), 1u);
    EXPECT_EQ(view.date, "2026/03/10");
    EXPECT_EQ(program->state().today, yesterday);

    // Both the packaged and the working database are replaced with the built one, so the next
    // tick's retry can read the row whichever file it opens.
    for (const auto &file : {folders.packaged(), folders.working()})
        std::filesystem::copy_file(
            builtDatabase(), file, std::filesystem::copy_options::overwrite_existing);
    // One more tick at 00:00:07 is enough: the day is read without waiting for another midnight,
    // and no new report is made.
    tickSeconds(1);
    EXPECT_EQ(view.date, "2026/03/11");
    EXPECT_NE(program->state().today, yesterday);
    EXPECT_EQ(folders.windows.errorReports.size(), 1u);
}

TEST_F(ProgramClock, NoonAthanComesAtTodaysStoredTime)
{
    const DateTime date = DateTime::fromDate(2026, 3, 10);
    // Starts at 9:00 on that date, before Dhuhr.
    start(date + DateTime::fromTime(9, 0).value());
    const DateTime dhuhr = program->state().today.Dahor;
    // Five seconds before today's stored Dhuhr; the direct OnClockTick lets the program take up
    // the jump before the ticks are counted.
    clock.set(date + dhuhr.value() - 5 * kOneSecond);
    program->OnClockTick();
    // Four ticks reach one second before Dhuhr with no athan; the fifth lands exactly on it.
    tickSeconds(4);
    EXPECT_TRUE(folders.windows.athans.empty());
    EXPECT_EQ(view.remainingCaption, "بقي على أذان الظهر");
    tickSeconds(1);
    EXPECT_EQ(folders.windows.athans, std::vector<std::string> {"الظهر"});
    // One tick later the captions show Dhuhr passed and Asr next.
    tickSeconds(1);
    EXPECT_EQ(view.elapsedCaption, "مضى على أذان الظهر");
    EXPECT_EQ(view.remainingCaption, "بقي على أذان العصر");
    // The stored name has a blank on each side.
    EXPECT_EQ(program->state().nextPrayerName, " العصر ");
}

// The athan window's first showing runs an event loop (a message box) in which the timer fires
// again: the tick is not re-entered, and the next one takes up the seconds that passed.
TEST_F(ProgramClock, ATickIsNotReEnteredFromAWindowItOpens)
{
    const DateTime date = DateTime::fromDate(2026, 3, 10);
    start(date + DateTime::fromTime(9, 0).value());
    const DateTime dhuhr = program->state().today.Dahor;
    // One second before Dhuhr, so the next tick opens the athan window.
    clock.set(date + dhuhr.value() - kOneSecond);
    program->OnClockTick();
    int nestedIndicatorUpdates = 0;
    // Runs inside the tick when the athan window opens, standing in for the timer firing twice
    // during the window's event loop.
    folders.windows.onAthanOpened = [&](const std::string &) {
        const int before = view.indicatorUpdates;
        for (int i = 0; i < 2; ++i) {
            clock.advanceSecond();
            program->OnClockTick(); // seconds 01 and 02 would run the indicator once
        }
        // Counts only the indicator updates made by the nested ticks.
        nestedIndicatorUpdates = view.indicatorUpdates - before;
    };
    tickSeconds(1);
    EXPECT_EQ(folders.windows.athans, std::vector<std::string> {"الظهر"});
    EXPECT_EQ(nestedIndicatorUpdates, 0) << "the nested ticks processed nothing";
    // Removed so the next tick runs no nested ticks.
    folders.windows.onAthanOpened = nullptr;
    const int before = view.indicatorUpdates;
    // The clock now stands three seconds past Dhuhr; one outer tick catches up, running the
    // indicator once, and shows no second athan.
    tickSeconds(1);
    EXPECT_EQ(view.indicatorUpdates, before + 1) << "second 01, caught up after the athan's tick";
    EXPECT_EQ(folders.windows.athans, std::vector<std::string> {"الظهر"});
}

TEST_F(ProgramClock, NothingRunsAfterTheExit)
{
    start(DateTime::fromCivil({2026, 3, 10, 23, 59, 58, 0}));
    EXPECT_FALSE(program->state().exitConfirmed);
    // Exit confirms the end and closes the store; the five ticks then cross midnight, yet the date
    // shown stays yesterday's.
    program->Exit();
    EXPECT_TRUE(program->state().exitConfirmed);
    EXPECT_FALSE(program->store().isOpen());
    tickSeconds(5);
    EXPECT_EQ(view.date, "2026/03/10");
}

} // namespace
} // namespace zelvan::test
