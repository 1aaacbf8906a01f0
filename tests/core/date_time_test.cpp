/*
 * Checks DateTime as a count of days since 30 December 1899, with the time of day as the fraction.
 * It covers building from fields, reading them back, weekdays, pattern formatting and rounding to
 * the millisecond for clock text.
 */
#include "core/calendar/date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>

using zelvan::DateTime;

TEST(DateTime, DaysCountFromThirtiethDecember1899)
{
    EXPECT_EQ(DateTime::fromDate(1899, 12, 30).value(), 0.0);
    // 30 and 31 December take 0 and 1, so 1 January 1900 is day 2.
    EXPECT_EQ(DateTime::fromDate(1900, 1, 1).value(), 2.0);
    EXPECT_EQ(DateTime::fromDate(2000, 1, 1).value(), 36526.0);
    EXPECT_EQ(DateTime::fromDate(1899, 12, 29).value(), -1.0);
    EXPECT_DOUBLE_EQ(DateTime::fromTime(6, 0).value(), 0.25);
    // 2001 is not a leap year, and an hour of 24 is out of range; both throw rather than roll
    // over.
    EXPECT_THROW(DateTime::fromDate(2001, 2, 29), std::invalid_argument);
    EXPECT_THROW(DateTime::fromTime(24, 0), std::invalid_argument);
}

TEST(DateTime, RoundTripsFieldsIncludingNegativeValues)
{
    const zelvan::CivilDateTime cases[] = {
        {2000, 2, 29, 23, 59, 59, 999},
        {2026, 12, 13, 0, 0, 0, 0},
        {1899, 12, 29, 6, 0, 0, 0},
        {1582, 10, 15, 12, 30, 1, 500},
    };
    for (const auto &c : cases) {
        const auto back = DateTime::fromCivil(c).civil();
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, c.month);
        EXPECT_EQ(back.day, c.day);
        EXPECT_EQ(back.hour, c.hour);
        EXPECT_EQ(back.minute, c.minute);
        EXPECT_EQ(back.second, c.second);
        EXPECT_EQ(back.millisecond, c.millisecond);
    }
    // Before day 0 the fraction is counted away from zero: day -1 at 06:00 is -1 - 0.25 = -1.25,
    // not -1 + 0.25.
    EXPECT_DOUBLE_EQ(DateTime::fromCivil({1899, 12, 29, 6, 0, 0, 0}).value(), -1.25);
}

TEST(DateTime, WeekdayRunsFromSundayToSaturday)
{
    // Weekdays run from 1 for Sunday to 7 for Saturday, and day 0 falls on a Saturday.
    EXPECT_EQ(DateTime::fromDate(1899, 12, 30).weekday(), 7); // Saturday
    EXPECT_EQ(DateTime::fromDate(2026, 12, 13).weekday(), 1); // Sunday
    EXPECT_EQ(DateTime::fromDate(2026, 12, 15).weekday(), 3); // Tuesday
    EXPECT_EQ(DateTime::fromDate(1899, 12, 29).weekday(), 6);
}

TEST(DateTime, FormatsPatterns)
{
    const DateTime t = DateTime::fromCivil({2009, 8, 7, 13, 5, 9, 0});
    EXPECT_EQ(t.format("yyyy/mm/dd"), "2009/08/07");
    EXPECT_EQ(t.format("dd/MM"), "07/08");
    EXPECT_EQ(t.format("hh:mm"), "13:05"); // mm after an hour is minutes
    EXPECT_EQ(t.format("hh:nn:ss"), "13:05:09");
    // AM/PM turns hh into a 12-hour hour, so 13 reads 01 and 0 reads 12.
    EXPECT_EQ(t.format("hh:nn AM/PM"), "01:05 PM");
    EXPECT_EQ(DateTime::fromTime(0, 30).format("hh:nn AM/PM"), "12:30 AM");
    EXPECT_EQ(DateTime::fromTime(12, 0).format("hh:nn AM/PM"), "12:00 PM");
    // Text inside brackets keeps its brackets while yyyy inside them is still filled in, and a
    // letter that is not a pattern stays as it is.
    EXPECT_EQ(t.format("[yyyy] x"), "[2009] x");
    EXPECT_EQ(t.dayKey(), "07/08");
    // monthDay is month * 100 + day: 8 * 100 + 7 = 807.
    EXPECT_EQ(t.monthDay(), 807);
}

TEST(DateTime, ClockTextRoundsToTheNearestMillisecond)
{
    // A stored minute a hair below its whole value still reads as that minute.
    const double justBelow = DateTime::fromTime(12, 30).value() - 1e-10;
    EXPECT_EQ(DateTime(justBelow).clockText(), "12:30:00");
    // Rounding stops at the millisecond, so 999 ms stays within second 00 instead of turning into
    // the next second.
    EXPECT_EQ(DateTime::fromTime(4, 25, 0, 999).clockText(), "04:25:00");
    // 0.00002 of a day is 1.728 seconds, which shows as second 01.
    EXPECT_EQ((DateTime::fromTime(4, 30) + 0.00002).clockText(), "04:30:01");
    // The last half millisecond of a day rounds into the next day.
    const DateTime lastInstant(DateTime::fromDate(2000, 12, 31).value() + 0.9999999999);
    EXPECT_EQ(lastInstant.civil().year, 2001);
    EXPECT_EQ(lastInstant.clockText(), "00:00:00");
}
