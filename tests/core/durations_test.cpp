/*
 * Checks the Arabic wording of a duration in hours and minutes, in plain and framed forms. It also
 * checks the DurationWordings holder, which remembers the last remaining and the last elapsed
 * wording separately, and the minutes wording of the reminder built from stored text.
 */
#include "core/calendar/durations.h"

#include <gtest/gtest.h>

using namespace zelvan;

namespace {

// The frames mirror each other: a joining letter with 17 blanks on the left, and 17 blanks with
// the same letter on the right.
const std::string kLeft = "و" + std::string(17, ' ');
const std::string kRight = std::string(17, ' ') + "و";

} // namespace

TEST(Durations, WordsHoursAndMinutes)
{
    // Hours of 1 and 2 have their own words and 3 to 12 take a numeral with the plural. Minutes of
    // 1 and 2 likewise have their own words, 3 to 10 take one plural form and 11 to 59 another. A
    // non-empty hours part and minutes part are joined with " و ".
    struct Case {
        int hours, minutes;
        const char *plain;
    } cases[] = {
        {0, 0, ""},
        {13, 0, ""},
        {13, 5, " و 5 دقائق "},
        {-1, 0, ""},
        {1, 0, "ساعة "},
        {2, 0, "ساعتان "},
        {3, 0, "3 ساعات "},
        {12, 0, "12 ساعات "},
        {0, 1, "دقيقة "},
        {0, 2, "دقيقتان "},
        {0, 10, "10 دقائق "},
        {0, 11, "11 دقيقة "},
        {0, 59, "59 دقيقة "},
        {0, 60, ""},
        {3, 15, "3 ساعات  و 15 دقيقة "},
        {2, 5, "ساعتان  و 5 دقائق "},
        {1, 1, "ساعة  و دقيقة "},
    };
    for (const auto &c : cases) {
        const DurationWording w = WordDuration(c.hours, c.minutes);
        EXPECT_EQ(w.plain, c.plain) << c.hours << "h " << c.minutes << "m";
        // Without words the label stays empty rather than show its frames.
        const std::string framed = *c.plain ? kLeft + c.plain + kRight : "";
        EXPECT_EQ(w.framed, framed) << c.hours << "h " << c.minutes << "m";
    }
}

TEST(Durations, KeepsTheRemainingAndElapsedWordingsApart)
{
    // Each Describe call returns its wording and also keeps the plain form, and describing zero
    // clears only the remaining one.
    DurationWordings wordings;
    EXPECT_EQ(wordings.remaining(), "");
    EXPECT_EQ(wordings.DescribeRemaining(2, 0).framed, kLeft + "ساعتان " + kRight);
    EXPECT_EQ(wordings.DescribeElapsed(0, 7).plain, "7 دقائق ");
    EXPECT_EQ(wordings.remaining(), "ساعتان ");
    EXPECT_EQ(wordings.elapsed(), "7 دقائق ");
    wordings.DescribeRemaining(0, 0);
    EXPECT_EQ(wordings.remaining(), "");
    EXPECT_EQ(wordings.elapsed(), "7 دقائق ");
}

TEST(Durations, MinutesWordingOfTheReminder)
{
    // Only decimal text from 1 to 30 gives words, with a leading zero accepted. Unlike the
    // duration wording, 1 and 2 have no trailing blank.
    struct Case {
        const char *minutes, *wording;
    } cases[] = {
        {"0", ""},
        {"1", "دقيقة"},
        {"2", "دقيقتان"},
        {"3", "3 دقائق "},
        {"7", "7 دقائق "},
        {"10", "10 دقائق "},
        {"11", "11 دقيقة "},
        {"30", "30 دقيقة "},
        {"31", ""},
        {"", ""},
        {"abc", ""},
        {"-5", ""},
        {"07", "7 دقائق "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MinutesWording(c.minutes), c.wording) << '"' << c.minutes << '"';
}
