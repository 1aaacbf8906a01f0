/*
 * Checks the Hijri calendar helpers: integer truncation with a tolerance, Gregorian or Julian to
 * Hijri conversion with the Julian day and day name, the day-name table, and ShowHijriDate, which
 * applies a day correction and gives the label and month picture, or nothing when the date is out
 * of range.
 */
#include "core/calendar/hijri.h"

#include <gtest/gtest.h>

using namespace zelvan;

// Values within 5e-8 of an integer are lifted to it (2.99999995 gives 3), while 2e-7 away is still
// truncated (2.9999998 gives 2), in both signs.
TEST(Hijri, IntPartTruncatesTowardZeroAndLiftsNearIntegers)
{
    struct Case {
        double x;
        int expected;
    } cases[] = {
        {2.5, 2},
        {-2.5, -2},
        {2.99999995, 3},
        {-2.99999995, -3},
        {-0.00000005, 0},
        {0.0, 0},
        {-1.0, -1},
        {7.0, 7},
        {2.9999998, 2},
        {-2.0000002, -2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HijriIntPart(c.x), c.expected) << c.x;
}

TEST(Hijri, ConvertsGregorianAndJulianDates)
{
    struct Case {
        int d, m, y;
        int jd, hd, hm, hy;
        const char *dayName;
    } cases[] = {
        {22, 8, 2009, 2455066, 1, 9, 1430, "As-Sabt"},
        {21, 8, 2009, 2455065, 29, 8, 1430, "Al-Jum`a"},
        {1, 1, 2000, 2451545, 24, 9, 1420, "As-Sabt"},
        {15, 10, 1582, 2299161, 0, 0, 0, "Al-Jum`a"},
        {4, 10, 1582, 2299160, 0, 0, 0, "Al-Khamis"},
        {16, 7, 622, 1948440, 1, 1, 1, "Al-Jum`a"},
    };
    // GregorianToHijri writes the Hijri date back into d, m and y, so after the call they equal
    // h's fields.
    for (const auto &c : cases) {
        auto d = static_cast<std::uint16_t>(c.d);
        auto m = static_cast<std::uint16_t>(c.m);
        auto y = static_cast<std::uint16_t>(c.y);
        THijriDate h;
        GregorianToHijri(d, m, y, h);
        EXPECT_EQ(h.JulianDay, c.jd) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(h.DayName, c.dayName) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d, h.Day);
        EXPECT_EQ(m, h.Month);
        EXPECT_EQ(y, h.Year);
        // hy of 0 marks dates whose Hijri fields are not checked. 4 October 1582 is only one
        // Julian day before 15 October, so earlier dates are counted in the Julian calendar.
        if (c.hy != 0) {
            EXPECT_EQ(h.Day, c.hd);
            EXPECT_EQ(h.Month, c.hm);
            EXPECT_EQ(h.Year, c.hy);
        }
    }
}

TEST(Hijri, DayNameTableLeavesOtherIndexesAlone)
{
    // Index 0 is Monday and index 6 is Sunday. For -1 and 7 the text passed in stays unchanged.
    const char *names[] = {
        "Al-Ithnayn", "Ath-Thalatha", "Al-Arba`a", "Al-Khamis", "Al-Jum`a", "As-Sabt", "Al-Ahad"};
    for (int i = 0; i < 7; ++i) {
        std::string text;
        HijriDayName(i, text);
        EXPECT_EQ(text, names[i]);
    }
    for (int i : {-1, 7}) {
        std::string text = "kept";
        HijriDayName(i, text);
        EXPECT_EQ(text, "kept");
    }
}

TEST(Hijri, DisplayShowsTheCorrectedDateAndMonthPicture)
{
    struct Case {
        int y, m, d;
        std::int8_t correction;
        const char *label;
        int picture;
    } cases[] = {
        {2009, 8, 22, 0, "1430/09/01", 9},
        {2009, 8, 21, 0, "1430/08/29", 8},
        {2009, 8, 21, 1, "1430/09/01", 9},
        {2009, 8, 23, -2, "1430/08/29", 8},
        {2000, 1, 1, 0, "1420/09/24", 9},
    };
    // The correction moves the day before conversion: 21 August + 1 gives the date of 22 August,
    // and 23 August - 2 gives that of 21 August. The month picture equals the Hijri month number.
    for (const auto &c : cases) {
        // The time of day does not move the date.
        const DateTime today = DateTime::fromCivil({c.y, c.m, c.d, 23, 59, 59, 0});
        const auto shown = ShowHijriDate(today, c.correction);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->label, c.label);
        EXPECT_EQ(shown->monthPicture, c.picture);
    }
    // A date past the calendar's range keeps what was shown.
    EXPECT_FALSE(ShowHijriDate(DateTime(3000000.0), 0).has_value());
}
