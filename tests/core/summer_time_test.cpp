/*
 * Checks the summer-time rules: which calendar days fall outside a SummerWindow built from five
 * setting texts, how those texts become month-and-day numbers with per-text fallbacks, and how
 * ApplySummerShift and OneHourEarlier move stored times. Every day is built in 2026 through the
 * day helper, and times are compared by their clock text. Inside the window nothing moves. Outside
 * it, with the switch on, every time moves one hour earlier and wraps back past midnight instead
 * of going negative.
 */
#include "core/calendar/clock_display.h"
#include "core/calendar/summer_time.h"

#include <gtest/gtest.h>

#include <array>

using namespace zelvan;

namespace {

// The year is fixed at 2026, so the cases differ only in month and day.
DateTime day(int month, int d)
{
    return DateTime::fromDate(2026, month, d);
}

std::string clock(DateTime t)
{
    return t.clockText();
}

// The five texts are the switch, start day, start month, end day and end month: on from 14 March
// to 10 November. These are the same values that unreadable texts fall back to below.
const SummerWindow kDefaultOn("1", "14", "3", "10", "11");

} // namespace

TEST(SummerWindow, FirstAndLastDaysAreInsideTheirNeighboursOutside)
{
    // Each boundary is probed on both sides, and the first and last days count as inside, so both
    // ends of the window are inclusive. 1 January and 31 December probe the ends of the year.
    struct Case {
        int month, day;
        bool outside;
    } cases[] = {
        {3, 13, true},
        {3, 14, false},
        {7, 1, false},
        {11, 10, false},
        {11, 11, true},
        {1, 1, true},
        {12, 31, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsOutsideSummerWindow(day(c.month, c.day), kDefaultOn), c.outside)
            << c.month << "/" << c.day;
}

TEST(SummerWindow, ReadsTheFiveTexts)
{
    // A day with or without a leading zero is the same day.
    const SummerWindow plain("1", "5", "4", "9", "10");
    const SummerWindow padded("1", "05", "04", "09", "10");
    // A window number is month times 100 plus day: start month "4" with day "5" gives 405, and end
    // month "10" with day "9" gives 1009. The padded and plain texts must agree.
    EXPECT_EQ(plain.startNumber(), 405);
    EXPECT_EQ(padded.startNumber(), 405);
    EXPECT_EQ(plain.endNumber(), 1009);
    EXPECT_EQ(padded.endNumber(), 1009);
    // 4 April is 404, below 405, so it is outside; 5 April is 405 and inside.
    EXPECT_TRUE(IsOutsideSummerWindow(day(4, 4), padded));
    EXPECT_FALSE(IsOutsideSummerWindow(day(4, 5), padded));

    // Only "1" turns summer time on.
    for (const char *sumOn : {"0", "", "yes", " 1", "01", "true"})
        EXPECT_FALSE(SummerWindow(sumOn, "14", "3", "10", "11").on()) << '"' << sumOn << '"';
    EXPECT_TRUE(kDefaultOn.on());

    // A text that is not a day or month in range counts as the key's start-up default.
    const SummerWindow odd("1", "x", "13", "", "-2");
    // Each text falls back on its own: start day "x" and start month "13" become 14 and 3, giving
    // 314; end day "" and end month "-2" become 10 and 11, giving 1110.
    EXPECT_EQ(odd.startNumber(), 314);
    EXPECT_EQ(odd.endNumber(), 1110);
    // A day of 0 or 32 and a month of 0 are out of range, and "4x" is not read as 4, so all four
    // fall back.
    const SummerWindow zero("1", "0", "0", "32", "4x");
    EXPECT_EQ(zero.startNumber(), 314);
    EXPECT_EQ(zero.endNumber(), 1110);
    // A default-built window is off but still carries the default numbers.
    EXPECT_FALSE(SummerWindow().on());
    EXPECT_EQ(SummerWindow().startNumber(), 314);
    EXPECT_EQ(SummerWindow().endNumber(), 1110);
}

TEST(SummerShift, MovesEveryTimeAnHourEarlierOnlyOutsideTheWindowWhenOn)
{
    const std::array<DateTime, 6> stored
        = {DateTime::fromTime(4, 7), DateTime::fromTime(5, 40), DateTime::fromTime(12, 20),
            DateTime::fromTime(15, 55), DateTime::fromTime(18, 30), DateTime::fromTime(19, 45)};
    // The expected texts are the stored times one hour back, in hh:mm:ss.
    const std::array<const char *, 6> earlier
        = {"03:07:00", "04:40:00", "11:20:00", "14:55:00", "17:30:00", "18:45:00"};
    // The days just outside each end shift, and the end days themselves do not. A switch text
    // other than "1" leaves the times as stored, even on a winter day.
    struct Case {
        SummerWindow window;
        DateTime today;
        bool shifted;
    } cases[] = {
        {kDefaultOn, day(3, 13), true},
        {kDefaultOn, day(11, 11), true},
        {kDefaultOn, day(3, 14), false},
        {kDefaultOn, day(11, 10), false},
        {SummerWindow("0", "14", "3", "10", "11"), day(1, 5), false},
        {SummerWindow("", "14", "3", "10", "11"), day(1, 5), false},
        {SummerWindow("yes", "14", "3", "10", "11"), day(1, 5), false},
    };
    for (const auto &c : cases) {
        // Each case works on a fresh copy, so an earlier case's shift cannot leak into the next.
        auto times = stored;
        ApplySummerShift(times, c.today, c.window);
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_EQ(clock(times[i]), c.shifted ? earlier[i] : clock(stored[i]))
                << c.today.format("yyyy/mm/dd") << " time " << i;
    }
}

TEST(SummerShift, ATimeBeforeOneOClockBecomesLateEveningNeverNegative)
{
    struct Case {
        DateTime stored;
        const char *shifted;
    } cases[] = {
        {DateTime::fromTime(0, 30), "23:30:00"},
        {DateTime::fromTime(0, 0), "23:00:00"},
        {DateTime::fromTime(1, 0), "00:00:00"},
        {DateTime::fromTime(0, 59, 59), "23:59:59"},
    };
    for (const auto &c : cases) {
        // 00:30 becomes 23:30 of the same day rather than a negative time, and 01:00 becomes
        // exactly 00:00. The value checks keep the result in the range [0, 1).
        const DateTime t = OneHourEarlier(c.stored);
        EXPECT_EQ(t.clockText(), c.shifted);
        EXPECT_GE(t.value(), 0.0);
        EXPECT_LT(t.value(), 1.0);
    }
}

TEST(SummerShift, WorksOnNamedFieldsAndTheLetterFollowsTheShiftedTime)
{
    // ApplySummerShift also accepts a struct with named time members, not only an array.
    struct Times {
        DateTime Sherook, Fajer, Dahor, Aser, Makrib, Esha;
    } t {DateTime::fromTime(6, 0), DateTime::fromTime(4, 30), DateTime::fromTime(12, 20),
        DateTime::fromTime(15, 40), DateTime::fromTime(18, 10), DateTime::fromTime(19, 30)};
    // 1 December lies outside the default window, so all six times move.
    ApplySummerShift(t, day(12, 1), kDefaultOn);
    EXPECT_EQ(clock(t.Sherook), "05:00:00");
    EXPECT_EQ(clock(t.Fajer), "03:30:00");
    EXPECT_EQ(clock(t.Esha), "18:30:00");
    // Dahor is stored at 12:20 and shown as 11:20 in 12-hour form. The meridiem letter is taken
    // from the shifted time, not the stored one.
    EXPECT_EQ(FormatTime12(t.Dahor), "11:20");
    EXPECT_EQ(MeridiemLetter(t.Dahor), "ص");
}
