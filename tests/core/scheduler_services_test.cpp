/*
 * Tests the scheduler's per-second services (the timed shutdown or hibernation, the nightly alert
 * and the recurring du'a pop-up) by driving SchedulerFixture from a start moment set with startAt.
 * runUntil or runFor then return the timestamped events, each a string "HH:MM:SS what", compared
 * in order. Every test sets its state.settings fields before starting the clock, because the
 * scheduler reads them on each tick. The shutdown tests also open the settings file through a
 * SettingsStore on the fixture's user folder, to see what the scheduler wrote back.
 */
#include "core/settings/settings_store.h"
#include "scheduler_fixture.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The notice logged in the second the shutdown time is reached; the expected lists show the
// power-off or hibernation three seconds after it.
const char *const kPowerOffBalloon = "balloon 10 [\r سيتم الآن إيقاف تشغيل جهاز الكمبيوتر \r]";
const char *const kHibernateBalloon = "balloon 10 [\r سيتم الآن إسبات  جهاز الكمبيوتر \r]";

class SchedulerShutdown : public SchedulerFixture {
protected:
    SchedulerShutdown()
    {
        state.settings.STYTim = 0; // no du'a pop-ups in these tests
        // Tm "0" keeps the daily alert out of these event lists as well.
        state.settings.Tm = "0";
        // The file starts with the shutdown time set, so each test can see whether the scheduler
        // clears it or keeps it.
        settings.WriteString(keys::ShutTim, "22:00:00");
    }
    // Starts ten seconds before 22:00:00 on the given day and runs to 22:00:10, so a 22:00:00
    // shutdown and its three-second pause both fall inside.
    std::vector<std::string> runAroundTen(int day)
    {
        startAt(2026, 3, day, 21, 59, 50);
        return runUntil(22, 0, 10);
    }
    // The scheduler's own settings file in the fixture's user folder, read here only to check what
    // it stored.
    SettingsStore settings {userFolder / "Qor_File.ini"};
};

TEST_F(SchedulerShutdown, AlwaysPowersOffEveryDayThreeSecondsAfterTheBalloon)
{
    state.settings.Tim = "22:00:00";
    state.settings.Only_This = "1";
    // Two days in a row: with Only_This "1" the time is kept, so the same shutdown fires again on
    // the second day.
    for (int day : {13, 14}) {
        const auto events = runAroundTen(day);
        EXPECT_THAT(
            events, ElementsAre(std::string("22:00:00 ") + kPowerOffBalloon, "22:00:03 power off"));
    }
    EXPECT_EQ(state.settings.Tim, "22:00:00");
    EXPECT_EQ(settings.ReadString(keys::ShutTim), "22:00:00");
}

TEST_F(SchedulerShutdown, ThisTimeOnlyClearsTheTimeInTheFileAndInMemory)
{
    state.settings.Tim = "22:00:00";
    // Only_This "0" means this time only: after firing, Tim becomes "0" in memory and in the file,
    // so the next day logs nothing.
    state.settings.Only_This = "0";
    auto events = runAroundTen(13);
    EXPECT_THAT(
        events, ElementsAre(std::string("22:00:00 ") + kPowerOffBalloon, "22:00:03 power off"));
    EXPECT_EQ(state.settings.Tim, "0");
    EXPECT_EQ(settings.ReadString(keys::ShutTim), "0");
    EXPECT_THAT(runAroundTen(14), IsEmpty());
}

TEST_F(SchedulerShutdown, TheSecondsOfThePauseAreProcessedAsUsual)
{
    // Balloon at 12:29:59, power-off at 12:30:02; the athan at 12:30:00 still appears in between,
    // so the seconds of the pause are ordinary ticks.
    state.settings.Tim = "12:29:59";
    startAt(12, 29, 50);
    const auto events = runUntil(12, 30, 5);
    EXPECT_THAT(events,
        ElementsAre(std::string("12:29:59 ") + kPowerOffBalloon, "12:30:00 athan الظهر",
            "12:30:02 power off"));
}

TEST_F(SchedulerShutdown, ATimeOutsideTheCheckWindowNeverFires)
{
    // 22:00:30 never matches in the three minutes from 21:59:00 to 22:02:00, so the list stays
    // empty.
    state.settings.Tim = "22:00:30";
    startAt(21, 59, 0);
    EXPECT_THAT(runUntil(22, 2, 0), IsEmpty());
}

TEST_F(SchedulerShutdown, RefusedPowerOffShowsTheNoticeInItsFailureForm)
{
    state.settings.Tim = "22:00:00";
    // With the power-off refused, the failure notice comes first in 22:00:03, and the power-off
    // attempt is still logged after it.
    power.fail = true;
    EXPECT_THAT(runAroundTen(13),
        ElementsAre(std::string("22:00:00 ") + kPowerOffBalloon, "22:00:03 cannot failure",
            "22:00:03 power off"));
}

TEST_F(SchedulerShutdown, HibernationEndsTheTickAndHibernatesAfterThePause)
{
    state.settings.Tim = "12:30:00";
    // A non-zero Shut_Hiper chooses hibernation; in 12:30:03 the notice is cleared with an empty
    // balloon before the hibernation runs.
    state.settings.Shut_Hiper = "1";
    state.settings.Only_This = "0";
    startAt(12, 29, 50);
    const auto events = runUntil(12, 30, 10);
    // The athan of the same second is not reached: the tick ended with the shutdown.
    EXPECT_THAT(events,
        ElementsAre(std::string("12:30:00 ") + kHibernateBalloon, "12:30:03 balloon 10 []",
            "12:30:03 hibernate"));
    EXPECT_EQ(settings.ReadString(keys::ShutTim), "0");
    EXPECT_EQ(state.settings.Tim, "0");
}

TEST_F(SchedulerShutdown, TheSecondOfTheHibernationGoesOnWithItsOwnSteps)
{
    // A hibernation requested at 12:29:58 runs at 12:30:01, the second in which the reminder
    // five minutes before a 12:35 athan is due: the reminder still comes.
    host.times.Dahor = timeOfDay(12, 35);
    state.settings.Tim = "12:29:58";
    state.settings.Shut_Hiper = "1";
    startAt(12, 29, 50);
    const auto events = runUntil(12, 30, 5);
    // In 12:30:01 the reminder's sound and balloon are logged between the clearing of the notice
    // and the hibernation.
    EXPECT_THAT(events,
        ElementsAre(std::string("12:29:58 ") + kHibernateBalloon, "12:30:01 play Before_A.mp3",
            "12:30:01 balloon 10 []", "12:30:01 balloon 12 [\r  بقي على أذان الظهر 5 دقائق   \r\r]",
            "12:30:01 hibernate"));
}

TEST_F(SchedulerShutdown, HibernationNotAllowedShowsTheNoticeWithItsPictureAndKeepsTheTime)
{
    state.settings.Tim = "22:00:00";
    state.settings.Shut_Hiper = "2"; // any non-zero number hibernates
    state.settings.Only_This = "0";
    // Hibernation refused: only the "cannot design" notice appears, Tim stays set in memory and
    // file, and no hibernation is counted.
    power.hibernateAllowed = false;
    for (int day : {13, 14}) {
        // Nothing but the notice, which replaces the one of the day before.
        const auto events = runAroundTen(day);
        EXPECT_THAT(only(events, "cannot"), ElementsAre("22:00:00 cannot design"));
        // Day 13 logs the notice alone; day 14 logs one more event besides the notice.
        EXPECT_EQ(events.size(), day == 13 ? 1u : 2u);
    }
    EXPECT_EQ(state.settings.Tim, "22:00:00");
    EXPECT_EQ(settings.ReadString(keys::ShutTim), "22:00:00");
    EXPECT_EQ(power.hibernations, 0);
}

TEST_F(SchedulerShutdown, AKindThatIsNoNumberGoesToTheErrorReport)
{
    state.settings.Tim = "22:00:00";
    state.settings.Shut_Hiper = "x";
    startAt(21, 59, 59);
    // One second is processed directly, into 22:00:00, so the std::invalid_argument from the
    // non-numeric kind reaches the test before any power call.
    EXPECT_THROW(scheduler.ProcessSecond(now = now + kOneSecond), std::invalid_argument);
    EXPECT_EQ(power.powerOffs + power.hibernations, 0);
}

using SchedulerAlert = SchedulerFixture;

TEST_F(SchedulerAlert, TheDailyAlertTicksShowsItsTextAndGoesTenTicksLater)
{
    state.settings.STYTim = 0;
    // A du'a stay count left over from earlier; the alert is expected to reset it to zero.
    state.duaStayCount = 9;
    startAt(23, 29, 50);
    const auto events = runUntil(23, 30, 30);
    EXPECT_THAT(events,
        ElementsAre("23:30:00 tick Tick.mp3", "23:30:00 balloon 10 [\rنم , لتدرك صلاة الصبح\r]",
            "23:30:10 balloon 10 []"));
    EXPECT_EQ(state.duaStayCount, 0);
}

TEST_F(SchedulerAlert, ATickSoundOfAnotherSizeLeavesTheAlertSilent)
{
    state.settings.STYTim = 0;
    // Tick.mp3 replaced by a five-byte file: the scheduler skips the sound when the file's size
    // differs, but still shows the alert text.
    writeBytes(programFolder / "Tick.mp3", "short");
    startAt(23, 29, 50);
    const auto events = runUntil(23, 30, 5);
    EXPECT_THAT(only(events, "tick"), IsEmpty());
    EXPECT_THAT(
        only(events, "balloon"), ElementsAre("23:30:00 balloon 10 [\rنم , لتدرك صلاة الصبح\r]"));
}

// Du'a tests start at 10:00:30 with the alert off, so the only windows are the du'a ones.
class SchedulerDua : public SchedulerFixture {
protected:
    SchedulerDua()
    {
        state.settings.Tm = "0";
        startAt(10, 0, 30); // no prayer event for a long while
    }
    // The du'a windows opened and taken down, as seconds after the start.
    std::vector<std::string> duaTimeline(int seconds)
    {
        // Keeps only events that open a du'a window or take down TDoaFrm, and turns each HH:MM:SS
        // prefix into seconds after this call's start. The DateTime difference is in days, hence
        // the factor 86400 and the rounding. For example, an event at 10:02:30 after a start at
        // 10:00:30 gives "open 120". The clock is placed on the start's date, so a run must not
        // cross midnight.
        const DateTime start = now;
        std::vector<std::string> timeline;
        for (const auto &event : runFor(seconds)) {
            const bool opened = event.find(" dua ") != std::string::npos;
            if (!opened && event.find("down TDoaFrm") == std::string::npos)
                continue;
            const auto &clock = event.substr(0, 8);
            const DateTime at = start.date()
                + timeOfDay(std::stoi(clock.substr(0, 2)), std::stoi(clock.substr(3, 2)),
                    std::stoi(clock.substr(6, 2)))
                      .value();
            timeline.push_back((opened ? "open " : "down ")
                + std::to_string(static_cast<int>(std::lround((at - start) * 86400))));
        }
        return timeline;
    }
};

TEST_F(SchedulerDua, PopUpsComeEveryDurationTicksAndStaySTYTimTicks)
{
    struct Case {
        int duration, stay;
        std::vector<std::string> expected;
    };
    // Duration 120 with stay 15: open at 120, down at 135, open again at 240; the interval counts
    // from one opening to the next while the stay runs alongside it.
    const Case cases[] = {
        {120, 15, {"open 120", "down 135", "open 240", "down 255"}},
        {15, 13, {"open 15", "down 28", "open 30", "down 43", "open 45", "down 58"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.duration);
        state.settings.Duration = static_cast<std::int16_t>(c.duration);
        state.settings.STYTim = static_cast<std::int8_t>(c.stay);
        // The fixture's state carries over between cases, so the interval count is reset; the
        // clock carries on, but each timeline is measured from its own start.
        state.duaIntervalCount = 0;
        EXPECT_EQ(duaTimeline(c.duration == 120 ? 260 : 59), c.expected);
    }
}

TEST_F(SchedulerDua, TheWindowIsPlacedAtTheTopOrAboveTheBottomByVPos)
{
    state.settings.Duration = 2;
    // With a height of 900, VPos "0" places the window at 10 and VPos "1" places it at 680, above
    // the bottom.
    windows.height = 900;
    state.settings.VPos = "0";
    // Duration 2 gives one pop-up in each two-second run, at 10:00:32 and then 10:00:34, because
    // the clock carries on.
    EXPECT_THAT(only(runFor(2), "dua"), ElementsAre("10:00:32 dua 10"));
    state.settings.VPos = "1";
    EXPECT_THAT(only(runFor(2), "dua"), ElementsAre("10:00:34 dua 680"));
}

TEST_F(SchedulerDua, PinningSuspendsBothCountsAndUnpinningResumesThem)
{
    state.settings.Duration = 120;
    state.settings.STYTim = 15;
    auto first = duaTimeline(125); // opened at 120, five ticks of its stay counted
    EXPECT_THAT(first, ElementsAre("open 120"));
    state.duaPinned = true;
    // While pinned, sixty seconds pass with no window taken down and none opened.
    EXPECT_THAT(duaTimeline(60), IsEmpty());
    state.duaPinned = false;
    // Ten more ticks of stay; the interval resumes at 5 and reaches 120 115 ticks later.
    EXPECT_THAT(duaTimeline(120), ElementsAre("down 10", "open 115"));
}

TEST_F(SchedulerDua, ADurationOfZeroPopsUpEvery3651Ticks)
{
    state.settings.Duration = 0;
    state.settings.STYTim = 15;
    // With Duration 0 the interval is counted as 3651 ticks: open at 3651, down 15 ticks later at
    // 3666, open again at 7302.
    EXPECT_THAT(duaTimeline(2 * 3651), ElementsAre("open 3651", "down 3666", "open 7302"));
}

TEST_F(SchedulerDua, NoPopUpsWhenTheStayIsZero)
{
    state.settings.STYTim = 0;
    state.settings.Duration = 15;
    EXPECT_THAT(duaTimeline(100), IsEmpty());
    // With a stay of zero not even the interval count advances.
    EXPECT_EQ(state.duaIntervalCount, 0);
}

} // namespace
} // namespace zelvan::test
