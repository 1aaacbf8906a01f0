/*
 * Tests what the scheduler does around each prayer: the athan window, the before and after
 * reminders with their sounds and tray balloons, and the take-down of those balloons and of other
 * windows, on the fixture's fake ports. With the fixture's default day and offsets, Fajr is at
 * 04:30 with its reminders at 04:25:01 and 04:50:01, and Dhuhr is at 12:30 with its reminders at
 * 12:25:01 and 12:45:01. Reminder sounds come from the program folder, where the fixture writes
 * each file with the size the scheduler's size lookup reports.
 */
#include "scheduler_fixture.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SchedulerPrayers = SchedulerFixture;

TEST_F(SchedulerPrayers, FajrAtHalfPastFourWithTheDefaultOffsets)
{
    // Stored a hair below the whole minute, as a table value may be.
    host.times.Fajer = DateTime(timeOfDay(4, 30).value() - 1e-9);
    startAt(4, 20, 0);
    const auto events = runUntil(4, 55, 0);

    // Although the stored Fajr is a hair below 04:30, the athan still comes at 04:30:00 and not at
    // 04:29:59.
    EXPECT_THAT(only(events, "athan"), ElementsAre("04:30:00 athan الفجر"));
    // The default sound kinds play Before_A.mp3 for the reminder before the athan and After_H.mp3
    // for the one after it.
    EXPECT_THAT(only(events, "play"),
        ElementsAre("04:25:01 play Before_A.mp3", "04:50:01 play After_H.mp3"));
    // The before balloon states the indicator's texts of 04:25:00 as the clock read them a few
    // milliseconds later: five minutes remain (the minute begun counts).
    EXPECT_THAT(only(events, "balloon"),
        ElementsAre("04:25:01 balloon 12 [\r  بقي على أذان الفجر 5 دقائق   \r\r]",
            "04:25:11 balloon 10 []",
            "04:50:01 balloon warning 12 [\r   مضى   20 دقيقة    على أذان  الفجر   \r]",
            "04:50:11 balloon 10 []"));
    // The after reminder leaves the passed prayer set to Fajr.
    EXPECT_EQ(state.passedPrayerName, " الفجر ");
}

TEST_F(SchedulerPrayers, AWholeDayFollowsTheOffsetsAndSkipsAZeroOffset)
{
    // With a zero offset the Asr before reminder is skipped, so the sounds list has no entry
    // before 15:45.
    state.settings.AdnTmBA = 0; // no reminder before Asr
    // 7 / 1440 of a day is seven minutes, which puts the Maghrib after reminder at 18:27:01.
    state.settings.AdnTmAM = 7.0 / 1440;
    startAt(0, 0, 30);
    const auto events = runUntil(23, 59, 59);

    EXPECT_THAT(only(events, "athan"),
        ElementsAre("04:30:00 athan الفجر", "12:30:00 athan الظهر", "15:45:00 athan العصر",
            "18:20:00 athan المغرب", "19:45:00 athan العشاء"));
    EXPECT_THAT(only(events, "play"),
        ElementsAre("04:25:01 play Before_A.mp3", "04:50:01 play After_H.mp3",
            "12:25:01 play Before_A.mp3", "12:45:01 play After_H.mp3", "16:00:01 play After_H.mp3",
            "18:15:01 play Before_A.mp3", "18:27:01 play After_H.mp3", "19:40:01 play Before_A.mp3",
            "20:00:01 play After_H.mp3"));
}

TEST_F(SchedulerPrayers, EachAfterReminderNamesThePrayerThatPassed)
{
    startAt(0, 0, 30);
    const auto events = runUntil(23, 59, 59);
    std::vector<std::string> warnings;
    // Only the after reminders' balloons carry the warning icon, which is how they are told apart
    // here.
    for (const auto &event : only(events, "balloon")) {
        if (event.find("warning") != std::string::npos)
            warnings.push_back(event);
    }
    // The minutes in each text follow the default after offsets: 20 for Fajr, 5 for Maghrib and 15
    // for the rest.
    EXPECT_THAT(warnings,
        ElementsAre("04:50:01 balloon warning 12 [\r   مضى   20 دقيقة    على أذان  الفجر   \r]",
            "12:45:01 balloon warning 12 [\r   مضى   15 دقيقة    على أذان  الظهر   \r]",
            "16:00:01 balloon warning 12 [\r   مضى   15 دقيقة    على أذان  العصر   \r]",
            "18:25:01 balloon warning 12 [\r   مضى   5 دقائق    على أذان  المغرب   \r]",
            "20:00:01 balloon warning 12 [\r   مضى   15 دقيقة    على أذان  العشاء   \r]"));
}

TEST_F(SchedulerPrayers, AnUnknownNextPrayerLeavesThePhraseEmptyAndThePassedNameAsItWas)
{
    state.passedPrayerName = " العصر ";
    startAt(4, 50, 0);
    state.nextPrayerName = ""; // the indicator runs after the reminder in this tick
    // One step from 04:50:00 processes 04:50:01, the second of Fajr's after reminder.
    scheduler.ProcessSecond(now = now + kOneSecond);
    ASSERT_FALSE(tray.balloons.empty());
    // With no next prayer name the balloon has no minutes phrase, and it still names the passed
    // prayer preset above.
    EXPECT_EQ(tray.balloons.back().text, "\r   مضى   على أذان  العصر   \r");
}

TEST_F(SchedulerPrayers, ReminderSoundsByKindAndOnlyWhenTheFileHasItsSize)
{
    struct Case {
        int kindBefore, kindAfter;
        const char *resized; // a file written with another size, or nullptr
        std::vector<std::string> played;
    };
    // Kind 0 plays the _A file and kind 1 the _H file, while kinds 2 and 5 play nothing. A file
    // rewritten as the five bytes of "short" no longer has its listed size, so its reminder stays
    // silent.
    const Case cases[] = {
        {0, 0, nullptr, {"Before_A.mp3", "After_A.mp3"}},
        {1, 1, nullptr, {"Before_H.mp3", "After_H.mp3"}},
        {2, 5, nullptr, {}},
        {0, 1, "Before_A.mp3", {"After_H.mp3"}},
        {0, 1, "After_H.mp3", {"Before_A.mp3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.kindBefore) + "/" + std::to_string(c.kindAfter));
        // Rewrites every file at its listed size, which undoes the previous case's resized file.
        for (const auto &[name, size] : soundSizes)
            writeBytes(programFolder / name, std::string(size, 'x'));
        if (c.resized)
            writeBytes(programFolder / c.resized, "short");
        athanPlayer.played.clear();
        tray.balloons.clear();
        state.settings.AdnKindBF = static_cast<std::int8_t>(c.kindBefore);
        state.settings.AdnKindAF = static_cast<std::int8_t>(c.kindAfter);
        // From 12:20:00 to 12:50:00 the run covers both Dhuhr reminders, at 12:25:01 and 12:45:01.
        startAt(12, 20, 0);
        runUntil(12, 50, 0);
        EXPECT_EQ(athanPlayer.played, c.played);
        EXPECT_EQ(tray.balloons.size(), 4u); // both balloons and their take-downs, sound or not
    }
}

TEST_F(SchedulerPrayers, AReminderCutsOffThePlayingAthanAndTakesDownItsWindow)
{
    host.times.Dahor = timeOfDay(12, 30);
    host.times.Aser = timeOfDay(12, 40); // Asr's before reminder at 12:30:01 (10 minutes)
    startAt(12, 29, 50);
    // Puts a file playing on the athan player before the run, as if an athan were still sounding.
    athanPlayer.setFile("Adan1.mp3");
    athanPlayer.open();
    athanPlayer.play({});
    const auto events = runUntil(12, 30, 5);
    EXPECT_THAT(only(events, "athan"), ElementsAre("12:30:00 athan الظهر"));
    // The athan window is taken down in the same second that the Asr reminder starts its sound.
    EXPECT_THAT(only(events, "down"), ElementsAre("12:30:01 down THasab"));
    EXPECT_THAT(only(events, "play"), ElementsAre("12:30:01 play Before_A.mp3"));
    EXPECT_EQ(athanPlayer.calls.at(3), "close"); // the athan ended before the reminder began
}

TEST_F(SchedulerPrayers, TwoPrayersAtTheSameTimeBothOpenTheSecondReplacingTheFirst)
{
    // Asr is given the same time as Dhuhr, so both athans fall on 12:30:00.
    host.times.Aser = host.times.Dahor;
    startAt(12, 29, 50);
    const auto events = runUntil(12, 30, 5);
    EXPECT_THAT(only(events, "athan"), ElementsAre("12:30:00 athan الظهر", "12:30:00 athan العصر"));
    // The second athan window replaces the first, so the first is taken down once, in that same
    // second.
    EXPECT_THAT(only(events, "down"), ElementsAre("12:30:00 down THasab"));
    EXPECT_EQ(windows.broughtToFront, 4);
}

TEST_F(SchedulerPrayers, BalloonGoesTenTicksAfterItShowedThoughItsTimeOutIsTwelve)
{
    startAt(12, 25, 0);
    const auto events = runUntil(12, 25, 30);
    // The balloon is shown with a timeout of 12 but is replaced by an empty one ten seconds later,
    // at 12:25:11.
    EXPECT_THAT(only(events, "balloon"),
        ElementsAre(::testing::StartsWith("12:25:01 balloon 12 "), "12:25:11 balloon 10 []"));
    EXPECT_FALSE(state.balloonArmed);
}

TEST_F(SchedulerPrayers, AReminderBeforeTheAthanTakesDownAPinnedDuaWindowAndUnpinsIt)
{
    // A nonzero STYTim turns du'a windows on; the state starts with a shown, pinned du'a window
    // with a stay count of 5.
    state.settings.STYTim = 15;
    state.duaShown = true;
    state.duaPinned = true;
    state.duaStayCount = 5;
    // The fake must list the du'a window as open so that it can be found and taken down.
    windows.open.insert(WindowKind::Dua);
    startAt(12, 25, 0);
    const auto events = runUntil(12, 25, 30);
    EXPECT_THAT(only(events, "down"), ElementsAre("12:25:01 down TDoaFrm"));
    EXPECT_FALSE(state.duaPinned);
    // The stay goes on counting and ends on no window at all.
    EXPECT_FALSE(state.duaShown);
}

TEST_F(SchedulerPrayers, FailingWindowsAndSoundsDoNotStopTheTick)
{
    // Every window call throws except showNotice.
    struct ThrowingWindows final : Windows {
        bool exists(WindowKind) const override { throw std::runtime_error("no display"); }
        void takeDown(WindowKind) override { throw std::runtime_error("no display"); }
        void openAthanWindow(const std::string &) override { throw std::runtime_error("x"); }
        void openDuaWindow(int) override { throw std::runtime_error("x"); }
        int screenHeight() const override { throw std::runtime_error("x"); }
        void showCannotShutDown(CannotShutDownForm) override { throw std::runtime_error("x"); }
        void showNotice(const std::string &, const std::string &, int) override { }
        void bringToFront() override { throw std::runtime_error("x"); }
    } throwing;
    athanPlayer.failOpen = true;
    // A second scheduler on the throwing windows. Its size lookup uses at(), which throws for any
    // name not in soundSizes.
    Scheduler failing {state, {athanPlayer, secondaryPlayer, tray, throwing, power}, host,
        programFolder.path(), userFolder / "Qor_File.ini",
        [this](std::string_view name) -> std::optional<std::uint64_t> {
            return soundSizes.at(std::string(name));
        }};
    startAt(12, 25, 0);
    // Twelve hundred seconds from 12:25:00 ends at 12:45:00, one second before Dhuhr's after
    // reminder. The two balloons are therefore the before reminder's balloon and its take-down.
    for (int i = 0; i < 20 * 60; ++i)
        EXPECT_NO_THROW(failing.ProcessSecond(now = now + kOneSecond));
    // The balloons and the indicator still came; the failed sound left the player closed.
    EXPECT_EQ(tray.balloons.size(), 2u);
    EXPECT_GT(host.indicatorRuns, 0);
    EXPECT_EQ(athanPlayer.calls.back(), "close");
}

} // namespace
} // namespace zelvan::test
