/*
 * Tests the row selection behind the timetable: picking a month's rows or Ramadan's thirty rows
 * out of the stored year table, reading the Ramadan first day from setting texts, deciding for
 * each row whether summer time shifts it, and the column texts. Rows are checked by their Dsrch
 * key, written day/month, while the date column is produced from Day1 as month/day. The table's
 * Day1 values sit in the year 2000, so the real year of a Ramadan comes from its first day.
 */
#include "core/timetable/timetable_rows.h"

#include "support/year_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace zelvan {
namespace {

using test::yearTable;

// Collects each row's Dsrch key, which is written day/month such as "01/02".
std::vector<std::string> keysOf(const std::vector<DayRow> &rows)
{
    std::vector<std::string> keys;
    for (const DayRow &r : rows)
        keys.push_back(r.Dsrch);
    return keys;
}

TEST(TimetableRows, MonthListsItsRowsInTableOrder)
{
    const std::vector<DayRow> year = yearTable();
    EXPECT_EQ(MonthRows(year, 8).size(), 31u);
    const std::vector<DayRow> february = MonthRows(year, 2);
    // February has 29 rows because the table holds the leap day.
    ASSERT_EQ(february.size(), 29u);
    EXPECT_EQ(february.front().Dsrch, "01/02");
    EXPECT_EQ(february.back().Dsrch, "29/02");
    // Month 13 yields an empty list here rather than an exception.
    EXPECT_TRUE(MonthRows(year, 13).empty());
}

struct RamadanCase {
    int year, month, day;
    const char *first, *last;
    bool hasLeapDay;
    // Set only when the range holds 28 February. A non-leap year must skip the table's 29/02 and
    // go straight to 01/03.
    const char *afterFebruary; // the row after 28 February, when the range holds it
};

TEST(TimetableRows, RamadanListsThirtyRealDays)
{
    const std::vector<DayRow> year = yearTable();
    // The 2026 case covers 12 days of December plus 18 of January, which is 30 real days ending on
    // 18 January.
    const RamadanCase cases[] = {
        {2009, 8, 22, "22/08", "20/09", false, nullptr},
        {2010, 2, 10, "10/02", "11/03", false, "01/03"}, // 10..28 February and 1..11 March
        {2010, 1, 31, "31/01", "01/03", false, "01/03"},
        {2012, 2, 10, "10/02", "10/03", true, "29/02"},
        {2009, 12, 2, "02/12", "31/12", false, nullptr},
        {2026, 12, 20, "20/12", "18/01", false, nullptr}, // runs on into January
    };
    for (const RamadanCase &c : cases) {
        SCOPED_TRACE(c.first);
        const std::vector<std::string> keys
            = keysOf(RamadanRows(year, DateTime::fromDate(c.year, c.month, c.day)));
        ASSERT_EQ(keys.size(), 30u);
        EXPECT_EQ(keys.front(), c.first);
        EXPECT_EQ(keys.back(), c.last);
        const auto leap = std::find(keys.begin(), keys.end(), "29/02");
        EXPECT_EQ(leap != keys.end(), c.hasLeapDay);
        const auto feb28 = std::find(keys.begin(), keys.end(), "28/02");
        if (c.afterFebruary != nullptr) {
            // The range must continue past 28 February for the next key to be checked.
            ASSERT_NE(feb28 + 1, keys.end());
            EXPECT_EQ(*(feb28 + 1), c.afterFebruary);
        }
    }
}

TEST(TimetableRows, RamadanOfADamagedTableFails)
{
    std::vector<DayRow> year = yearTable();
    // Index 240 of the 366-row table is 28 August (213 days before August plus 27). A gap inside
    // the range throws instead of yielding fewer than thirty rows.
    year.erase(year.begin() + 240); // 28 August
    EXPECT_THROW(RamadanRows(year, DateTime::fromDate(2009, 8, 22)), std::runtime_error);
}

TEST(TimetableRows, RamadanFirstDayFromSettingsTexts)
{
    EXPECT_EQ(RamadanFirstDay("21", "8", "2009"), DateTime::fromDate(2009, 8, 21));
    EXPECT_EQ(RamadanFirstDay("29", "2", "2012"), DateTime::fromDate(2012, 2, 29));
    // 29 February exists in 2012 but not in 2010. Invalid or unreadable texts give an empty result
    // rather than a date.
    EXPECT_FALSE(RamadanFirstDay("29", "2", "2010"));
    EXPECT_FALSE(RamadanFirstDay("21", "13", "2009"));
    EXPECT_FALSE(RamadanFirstDay("x", "8", "2009"));
    EXPECT_FALSE(RamadanFirstDay("21", "8", ""));
}

TEST(TimetableRows, ShiftFollowsOpeningDayAndRowDate)
{
    const std::vector<DayRow> year = yearTable();
    // Finds a row by its Day1 in the year 2000. The result is dereferenced without an end check,
    // so only dates present in the table may be asked for.
    auto row = [&](int month, int day) {
        return *std::find_if(year.begin(), year.end(),
            [&](const DayRow &r) { return r.Day1 == DateTime::fromDate(2000, month, day); });
    };
    const SummerWindow on("1", "14", "3", "10", "11");
    // Opened on 5 January, outside the window, so rows outside the window shift and the end days
    // 14 March and 10 November do not.
    const TimetableShift winter(on, DateTime::fromDate(2026, 1, 5));
    EXPECT_TRUE(winter.shifts(row(3, 13)));
    EXPECT_FALSE(winter.shifts(row(3, 14)));
    EXPECT_FALSE(winter.shifts(row(11, 10)));
    EXPECT_TRUE(winter.shifts(row(11, 11)));

    // Opened inside the window, or with summer time off: nothing is shifted.
    const TimetableShift summer(on, DateTime::fromDate(2026, 6, 5));
    const TimetableShift off(
        SummerWindow("0", "14", "3", "10", "11"), DateTime::fromDate(2026, 1, 5));
    // The winter edges and the winter days 1 January and 31 December stay unshifted in both cases.
    for (const DayRow &r : {row(1, 1), row(3, 13), row(12, 31)}) {
        EXPECT_FALSE(summer.shifts(r));
        EXPECT_FALSE(off.shifts(r));
    }
}

TEST(TimetableRows, ShownRowMovesAllEightTimes)
{
    // 1 January is outside the window and the listing is opened in winter, so all eight stored
    // times move.
    const DayRow stored = yearTable().front(); // 1 January
    const SummerWindow on("1", "14", "3", "10", "11");
    const DayRow shown = ShownRow(stored, TimetableShift(on, DateTime::fromDate(2026, 1, 5)));
    EXPECT_EQ(DateColumnText(shown), "01/01");
    const std::vector<std::string> texts
        = {TimeColumnText(shown.Emsak), TimeColumnText(shown.Fajer), TimeColumnText(shown.Sherook),
            TimeColumnText(shown.Dahor), TimeColumnText(shown.Aser), TimeColumnText(shown.Keroob),
            TimeColumnText(shown.Makrib), TimeColumnText(shown.Esha)};
    // Besides the six main times, Emsak and Keroob move as well. The time texts drop the seconds.
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "03:00", "03:10", "04:40", "11:20", "14:50", "17:55", "18:00", "23:30"}));
    // Opened in June, the same row keeps its stored times.
    const DayRow same = ShownRow(stored, TimetableShift(on, DateTime::fromDate(2026, 6, 5)));
    EXPECT_EQ(TimeColumnText(same.Fajer), "04:10");
}

TEST(TimetableRows, SummerNoteNamesTheWindow)
{
    EXPECT_EQ(SummerNote(SummerWindow("1", "14", "3", "10", "11")),
        "التوقيت الصيفي يبدأ من 14  مارس إلى 10  نوفمبر");
    // Day numbers are zero-padded to two digits in the note.
    EXPECT_EQ(SummerNote(SummerWindow("1", "5", "4", "1", "10")),
        "التوقيت الصيفي يبدأ من 05  أبريل إلى 01  أكتوبر");
    EXPECT_EQ(SummerNote(SummerWindow("0", "14", "3", "10", "11")), "");
    EXPECT_EQ(SummerNoteMonthName(0), "");
    // Month 0 gives empty text, and a month name carries its own two leading spaces.
    EXPECT_EQ(SummerNoteMonthName(6), "  يونيه");
}

TEST(TimetableRows, DateColumnIsMonthThenDay)
{
    // Only Day1 is set: the date column reads it and prints month before day.
    DayRow row;
    row.Day1 = DateTime::fromDate(2000, 8, 22);
    EXPECT_EQ(DateColumnText(row), "08/22");
}

} // namespace
} // namespace zelvan
