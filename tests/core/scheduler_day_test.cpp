/*
 * Tests the scheduler across midnight, around the athan window's take-down, and in its count of
 * quiet minutes that drives update-check requests, using the fixture's fake host and its
 * second-by-second runner. Each test sets host times or program state, starts the clock at a
 * second of the day, runs to a later clock time, and filters the collected event lines by kind
 * with only().
 */
#include "scheduler_fixture.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SchedulerDay = SchedulerFixture;

TEST_F(SchedulerDay, MidnightReloadsTheDayAndRunsTheIndicatorInTheSameTick)
{
    // startAt loads today's times and marks today as loaded, so no reload happens until the date
    // changes.
    startAt(23, 59, 55);
    state.quietMinuteCount = 7;
    state.desktopDone = state.mobileDone = true;
    // This changes only the host's times; state.today keeps 04:30 until a reload copies 04:31 in.
    host.times.Fajer = timeOfDay(4, 31);
    const int before = host.indicatorRuns;
    // The target 00:00:00 on today's date lies behind the clock, so runUntil adds a day and
    // processes five seconds, 23:59:56 to 00:00:00.
    const auto events = runUntil(0, 0, 0);
    EXPECT_THAT(only(events, "reload"), ElementsAre("00:00:00 reload"));
    EXPECT_EQ(host.indicatorRuns, before + 3); // 23:59:58, 23:59:59 and 00:00:00
    EXPECT_EQ(state.today.Fajer, timeOfDay(4, 31));
    // The fake reload stores the truncated day number of the clock, which after midnight is the
    // new date.
    EXPECT_EQ(state.lastLoadedDate, static_cast<int>(now.value()));
    EXPECT_EQ(state.quietMinuteCount, 0);
    EXPECT_FALSE(state.desktopDone);
    EXPECT_FALSE(state.mobileDone);
    // The indicator of 00:00:00 already used the new day's Fajr.
    EXPECT_EQ(state.nextPrayerName, " الفجر ");
}

TEST_F(SchedulerDay, AFailedReloadPropagatesKeepsTheOldDayAndIsTriedAgainNextSecond)
{
    startAt(23, 59, 59);
    const int yesterday = state.lastLoadedDate;
    // The fake reload throws on its first two calls before touching state, so today's row and
    // loaded date stay as they were.
    host.failingReloads = 2;
    host.times.Fajer = timeOfDay(4, 31);
    for (int i = 0; i < 2; ++i) {
        now = now + kOneSecond;
        // ProcessSecond is called directly because the exception escapes it; processOne would not
        // collect its log lines.
        EXPECT_THROW(scheduler.ProcessSecond(now), std::runtime_error);
        EXPECT_EQ(state.lastLoadedDate, yesterday);
        // 04:30 is the fixture's default Fajr, loaded by startAt.
        EXPECT_EQ(state.today.Fajer, timeOfDay(4, 30));
    }
    // The failed attempts left their reload lines in the host log; clearing it keeps them out of
    // the next collected events.
    host.log.clear();
    std::vector<std::string> events;
    now = now + kOneSecond;
    processOne(events);
    EXPECT_THAT(only(events, "reload"), ElementsAre("00:00:02 reload"));
    // The date is a day number, so the successful retry moves it on by exactly one.
    EXPECT_EQ(state.lastLoadedDate, yesterday + 1);
}

TEST_F(SchedulerDay, WithTheAthanSoundOffTheWindowGoesAtTheSecondMinuteMark)
{
    host.times.Dahor = timeOfDay(13, 5);
    state.settings.STYTim = 0; // no du'a windows
    // Runs with the athan sound off (1) and then on (0); startAt resets the clock and today's
    // times on each pass.
    for (int adanOff : {1, 0}) {
        SCOPED_TRACE(adanOff);
        state.settings.AdanOff = static_cast<std::int8_t>(adanOff);
        startAt(13, 4, 50);
        const auto events = runUntil(13, 10, 0);
        EXPECT_THAT(only(events, "athan"), ElementsAre("13:05:00 athan الظهر"));
        if (adanOff)
            EXPECT_THAT(only(events, "down"), ElementsAre("13:06:21 down THasab"));
        else
            EXPECT_THAT(only(events, "down"), IsEmpty());
        // Clears the windows the fake records as open, so the athan window of the first pass does
        // not carry into the second.
        windows.open.clear();
    }
}

TEST_F(SchedulerDay, UpdateChecksAreRequestedAfterTenAndTwentyQuietMinutes)
{
    struct Case {
        const char *name;
        int dhuhrHour, dhuhrMinute; // an athan restarts the count
        bool desktopDone;
        std::vector<std::string> expected;
        bool mobileRequested;
    };
    // A Dhuhr at 23:00 leaves the half hour from 10:00:30 with no athan; Asr, Maghrib and Isha are
    // moved late for the same reason.
    const Case cases[] = {
        {"quiet", 23, 0, false, {"10:10:21 update timer", "10:20:21 update timer"}, true},
        // The athan at 10:05:00 and its after reminder at 10:20:01 each start the count again.
        {"athan in between", 10, 5, false, {"10:14:21 update timer", "10:29:21 update timer"},
            false},
        {"desktop done", 23, 0, true, {"10:20:21 update timer"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.times.Dahor = timeOfDay(c.dhuhrHour, c.dhuhrMinute);
        host.times.Aser = timeOfDay(23, 10);
        host.times.Makrib = timeOfDay(23, 20);
        host.times.Esha = timeOfDay(23, 30);
        startAt(10, 0, 30);
        // A fresh state drops the count and flags of the previous case; today's times and date are
        // set again so no reload happens.
        state = ProgramState {};
        state.today = host.times;
        state.lastLoadedDate = static_cast<int>(now.value());
        state.desktopDone = c.desktopDone;
        const auto events = runUntil(10, 30, 0);
        EXPECT_EQ(only(events, "update"), c.expected);
        EXPECT_EQ(state.desktopRequest, !c.desktopDone);
        EXPECT_EQ(state.mobileRequest, c.mobileRequested);
    }
}

TEST_F(SchedulerDay, TheQuietMinuteCountWrapsAfterTwentyFour)
{
    // The six times, Sherook first, all fall after 23:00, so the hour from 09:00:30 passes with no
    // athan.
    host.times = {timeOfDay(23, 1), timeOfDay(23, 2), timeOfDay(23, 3), timeOfDay(23, 4),
        timeOfDay(23, 5), timeOfDay(23, 6)};
    startAt(9, 0, 30);
    state.today = host.times;
    const auto events = runUntil(10, 0, 0);
    // Counts 10 and 20 request, 25 falls back to 0, the next 10 and 20 request again.
    EXPECT_THAT(only(events, "update"),
        ElementsAre("09:10:21 update timer", "09:20:21 update timer", "09:35:21 update timer",
            "09:45:21 update timer"));
}

} // namespace
} // namespace zelvan::test
