/*
 * Checks the clock display helpers: the 12-hour and 24-hour texts of one time, the letter that
 * marks the half of the day, the six prayer-time labels that ShowDayTimes builds for each clock
 * mode and blank style, and how a stored clock caption chooses the mode. The caption always names
 * the mode a press would switch to, so the stored text and the mode shown are opposites.
 */
#include "core/calendar/clock_display.h"

#include <gtest/gtest.h>

#include <array>

using namespace zelvan;

// Hour 0 reads as 12 and hours 13 to 23 read as 1 to 11, each padded to two digits. The letter
// switches at noon: 0:30, 1:00 and 11:59 take one letter, while 12:00, 13:05 and 23:59 take the
// other.
TEST(ClockDisplay, TwelveHourTextsAndLetters)
{
    struct Case {
        int hour, minute;
        const char *text, *letter;
    } cases[] = {
        {0, 30, "12:30", "ص"},
        {12, 0, "12:00", "م"},
        {13, 5, "01:05", "م"},
        {11, 59, "11:59", "ص"},
        {23, 59, "11:59", "م"},
        {1, 0, "01:00", "ص"},
    };
    for (const auto &c : cases) {
        const DateTime t = DateTime::fromTime(c.hour, c.minute);
        EXPECT_EQ(FormatTime12(t), c.text) << c.hour << ":" << c.minute;
        EXPECT_EQ(MeridiemLetter(t), c.letter) << c.hour << ":" << c.minute;
    }
    // The second argument of FormatTime24 is the number of blanks added after the time: 0 adds
    // none and 2 adds two.
    EXPECT_EQ(FormatTime24(DateTime::fromTime(0, 30), 0), "00:30");
    EXPECT_EQ(FormatTime24(DateTime::fromTime(13, 5), 2), "13:05  ");
}

TEST(ClockDisplay, SixLabelsPerModeAndBlankStyle)
{
    // Fajer, Sherook, Dahor, Aser, Makrib, Esha.
    const std::array<DateTime, 6> times
        = {DateTime::fromTime(4, 7), DateTime::fromTime(5, 40), DateTime::fromTime(12, 20),
            DateTime::fromTime(15, 55), DateTime::fromTime(18, 30), DateTime::fromTime(19, 45)};

    // In 24-hour mode StartUp pads Fajer with one blank and every other time with two, DateChange
    // pads none, and neither style fills the letter labels.
    const DayTimeTexts startUp
        = ShowDayTimes(times, ClockMode::TwentyFourHour, BlankStyle::StartUp);
    const DayTimeTexts dateChange
        = ShowDayTimes(times, ClockMode::TwentyFourHour, BlankStyle::DateChange);
    const char *bare[] = {"04:07", "05:40", "12:20", "15:55", "18:30", "19:45"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(startUp.times[i], std::string(bare[i]) + (i == 0 ? " " : "  "));
        EXPECT_EQ(dateChange.times[i], bare[i]);
        EXPECT_EQ(startUp.letters[i], "");
        EXPECT_EQ(dateChange.letters[i], "");
    }

    // In 12-hour mode both styles give the same unpadded texts: 15:55 reads 03:55 and 12:20 stays
    // 12:20 with the afternoon letter.
    const char *twelve[] = {"04:07", "05:40", "12:20", "03:55", "06:30", "07:45"};
    const char *letters[] = {"ص", "ص", "م", "م", "م", "م"};
    for (BlankStyle style : {BlankStyle::StartUp, BlankStyle::DateChange}) {
        const DayTimeTexts texts = ShowDayTimes(times, ClockMode::TwelveHour, style);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(texts.times[i], twelve[i]);
            EXPECT_EQ(texts.letters[i], letters[i]);
        }
    }
}

TEST(ClockDisplay, ToggleCaptionNamesTheOtherMode)
{
    // Hr "12" opens in 24-hour mode; a press then shows 12-hour times and Hr becomes "24".
    EXPECT_EQ(StartUpClockCaption("12"), "12");
    EXPECT_EQ(ClockModeOfCaption("12"), ClockMode::TwentyFourHour);
    EXPECT_EQ(ToggledClockCaption("12"), "24");
    EXPECT_EQ(ClockModeOfCaption("24"), ClockMode::TwelveHour);
    EXPECT_EQ(ToggledClockCaption("24"), "12");

    // Any other stored value opens in 12-hour mode and is rewritten as "24".
    for (const char *hr : {"24", "", "13", "twelve", " 12"})
        EXPECT_EQ(StartUpClockCaption(hr), "24") << '"' << hr << '"';
}
