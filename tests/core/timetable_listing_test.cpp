// What the timetable window lists and the reports print: the month and whole year, the three
// Ramadan cases and the one that runs on into January, the summer-time rule, the weekday
// names, the year label and the Eid time, and the Ramadan settings that are not a date.
#include "core/timetable/timetable_listing.h"

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "support/temp_dir.h"
#include "support/year_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace zelvan {
namespace {

using test::yearTable;

// The same window with the switch off and on; only the first text differs.
const SummerWindow kSummerOff("0", "14", "3", "10", "11");
const SummerWindow kSummerOn("1", "14", "3", "10", "11");

// The default Ramadan first day is passed, so only the opening day and the summer window vary
// between month listings.
TimetableListing monthListing(DateTime today, const SummerWindow &summer = kSummerOff)
{
    return TimetableListing(
        TimetableKind::Month, yearTable(), {summer, DefaultRamadanFirstDay()}, today);
}

// By default the listing opens on 5 January 2026, a winter day outside the default window.
TimetableListing ramadanListing(DateTime first, DateTime today = DateTime::fromDate(2026, 1, 5),
    const SummerWindow &summer = kSummerOff)
{
    return TimetableListing(TimetableKind::Ramadan, yearTable(), {summer, first}, today);
}

std::vector<std::string> datesOf(const TimetableListing &listing)
{
    std::vector<std::string> dates;
    for (const TimetableLine &line : listing.lines())
        dates.push_back(line.date);
    return dates;
}

TEST(TimetableListing, OpensOnTodaysMonthWithTodaysLineAndShowsTheWholeYear)
{
    // Opening on 22 August selects month 8 and marks that day's line. The date column reads
    // month/day.
    TimetableListing listing = monthListing(DateTime::fromDate(2026, 8, 22));
    EXPECT_EQ(listing.month(), 8);
    EXPECT_FALSE(listing.wholeYear());
    ASSERT_EQ(listing.lines().size(), 31u);
    ASSERT_TRUE(listing.todayLine());
    EXPECT_EQ(listing.lines()[*listing.todayLine()].date, "08/22");
    // The zero-based index 21 is 22 August. Its seven times appear without seconds because summer
    // time is off.
    EXPECT_EQ(listing.lines()[21].times,
        (std::array<std::string, 7> {
            "04:00", "04:10", "05:40", "12:20", "15:50", "19:00", "00:30"}));

    listing.showWholeYear();
    EXPECT_TRUE(listing.wholeYear());
    // The whole year has 366 lines because the table includes 29 February.
    EXPECT_EQ(listing.lines().size(), 366u);
    // In the whole-year view, the today index counts the 213 days from January to July plus 21,
    // giving 234.
    EXPECT_EQ(*listing.todayLine(), 31u + 29 + 31 + 30 + 31 + 30 + 31 + 21);

    listing.showMonth(8);
    EXPECT_EQ(listing.lines().size(), 31u);
    // Showing a month that does not hold today drops the today line, and the report follows the
    // month being shown. Month 13 throws rather than showing an empty month.
    listing.showMonth(9);
    EXPECT_FALSE(listing.todayLine());
    EXPECT_EQ(listing.report("بنغازي").month, 9);
    EXPECT_THROW(listing.showMonth(13), std::invalid_argument);
}

TEST(TimetableListing, RamadanFromTheTwentySecondOfAugust2009)
{
    const TimetableListing listing
        = ramadanListing(DateTime::fromDate(2009, 8, 22), DateTime::fromDate(2009, 9, 1));
    // The label is year/month/day without zero padding.
    EXPECT_EQ(listing.ramadanFirstDayLabel(), "2009/8/22");
    ASSERT_EQ(listing.lines().size(), 30u);
    EXPECT_EQ(listing.lines().front().date, "08/22");
    EXPECT_EQ(listing.lines().back().date, "09/20");
    EXPECT_EQ(listing.lines().front().weekday, "السبت"); // 22 August 2000 was a Tuesday
    EXPECT_EQ(listing.lines()[1].weekday, "الأحـد");
    EXPECT_EQ(listing.lines().front().ramadanDay, 1);
    EXPECT_EQ(listing.lines().back().ramadanDay, 30);
    // 22 to 31 August fill indices 0 to 9, so 1 September is index 10.
    EXPECT_EQ(*listing.todayLine(), 10u);

    const TimetableReport report = listing.report("طرابلس");
    EXPECT_EQ(report.kind, TimetableKind::Ramadan);
    EXPECT_EQ(report.city, "طرابلس");
    EXPECT_EQ(report.yearLabel, "2009");
    // The Eid time is derived from the last line's sunrise, the same rule that EidPrayerTime tests
    // below.
    EXPECT_EQ(report.eidTime, "06:00");
    EXPECT_EQ(report.lines.size(), 30u);
}

TEST(TimetableListing, RamadanAroundTheEndOfFebruaryListsThirtyRealDays)
{
    struct Case {
        DateTime first;
        const char *firstDate, *lastDate;
        bool leapDay;
    };
    // Only the 2012 case lists 29 February, so the leap day is kept only when the first day's year
    // has one. In 2010, starting on 10 February ends on 11 March, and starting on 31 January ends
    // on 1 March.
    const Case cases[] = {
        {DateTime::fromDate(2010, 2, 10), "02/10", "03/11", false},
        {DateTime::fromDate(2010, 1, 31), "01/31", "03/01", false},
        {DateTime::fromDate(2012, 2, 10), "02/10", "03/10", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firstDate);
        const std::vector<std::string> dates = datesOf(ramadanListing(c.first));
        ASSERT_EQ(dates.size(), 30u);
        EXPECT_EQ(dates.front(), c.firstDate);
        EXPECT_EQ(dates.back(), c.lastDate);
        EXPECT_EQ(std::count(dates.begin(), dates.end(), "02/29"), c.leapDay ? 1 : 0);
    }
}

TEST(TimetableListing, RamadanFromMidDecemberRunsOnIntoJanuaryInOrder)
{
    // Starting on 15 December, indices 0 to 16 are 15 to 31 December and index 17 is 1 January.
    // The lines stay in calendar order rather than table order.
    const TimetableListing listing = ramadanListing(DateTime::fromDate(2029, 12, 15));
    const std::vector<std::string> dates = datesOf(listing);
    ASSERT_EQ(dates.size(), 30u);
    EXPECT_EQ(dates.front(), "12/15");
    EXPECT_EQ(dates[16], "12/31");
    EXPECT_EQ(dates[17], "01/01");
    EXPECT_EQ(dates.back(), "01/13");
    EXPECT_EQ(listing.lines().front().weekday, "السبت"); // 15 December 2029
    EXPECT_EQ(listing.lines()[17].weekday, "الثلاثاء"); // 1 January 2030
    EXPECT_EQ(listing.lines().back().weekday, "الأحـد"); // 13 January 2030
    // When the range crosses into January, the year label joins both years with the later year
    // first.
    EXPECT_EQ(listing.report("").yearLabel, "2030 - 2029");

    // A first day of 2 December ends on 31 December, within one year. A first day of 3 December
    // ends on 1 January, so its label names two years.
    EXPECT_EQ(RamadanYearLabel(DateTime::fromDate(2029, 12, 2)), "2029");
    EXPECT_EQ(RamadanYearLabel(DateTime::fromDate(2029, 12, 3)), "2030 - 2029");
    EXPECT_EQ(RamadanYearLabel(DateTime::fromDate(2029, 11, 30)), "2029");
}

TEST(TimetableListing, SummerTimeRuleAndNote)
{
    struct Case {
        const char *name;
        SummerWindow summer;
        DateTime today;
        std::vector<std::pair<int, bool>> shiftedOnMarchDay; // day of March -> shifted
    };
    // Whether a line shifts depends on both the switch and the opening day. Opened in summer, even
    // 13 March is not shifted; opened in winter with the switch on, only days outside the window
    // shift.
    const Case cases[] = {
        {"off", kSummerOff, DateTime::fromDate(2026, 1, 5), {{13, false}, {14, false}}},
        {"on, opened in winter", kSummerOn, DateTime::fromDate(2026, 1, 5),
            {{13, true}, {14, false}}},
        {"on, opened in summer", kSummerOn, DateTime::fromDate(2026, 6, 5),
            {{13, false}, {14, false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TimetableListing listing = monthListing(c.today, c.summer);
        // The title is the summer note, which is empty exactly when the switch is off.
        EXPECT_EQ(listing.title().empty(), !c.summer.on());
        listing.showMonth(3);
        for (const auto &[day, shifted] : c.shiftedOnMarchDay) {
            const TimetableLine &line = listing.lines()[static_cast<std::size_t>(day - 1)];
            EXPECT_EQ(line.shifted, shifted) << day;
            // Index 1 is stored as 04:10 and shown as 03:10 when its line is shifted.
            EXPECT_EQ(line.times[1], shifted ? "03:10" : "04:10") << day;
        }
        EXPECT_EQ(listing.report("").summerNote, listing.title());
    }
    TimetableListing winter = monthListing(DateTime::fromDate(2026, 1, 5), kSummerOn);
    // Each day number is followed by two spaces, because the month name carries its own leading
    // spaces.
    EXPECT_EQ(winter.title(), "التوقيت الصيفي يبدأ من 14  مارس إلى 10  نوفمبر");
    winter.showMonth(11);
    // Zero-based: index 9 is 10 November, the last day inside the window; index 10 is the first
    // day outside it.
    EXPECT_FALSE(winter.lines()[9].shifted); // 10 November
    EXPECT_TRUE(winter.lines()[10].shifted); // 11 November
}

TEST(TimetableListing, EidTimeFollowsTheSunrisePrintedAboveIt)
{
    // Index 65 is 6 March because the table holds 29 February. Its sunrise is overwritten with
    // 06:12 so the expected times follow from that value alone.
    DayRow last = yearTable()[31 + 29 + 5]; // 6 March: outside the default window
    last.Sherook = DateTime::fromTime(6, 12);
    // The Eid time is sunrise plus twenty minutes: 06:12 gives 06:32. It moves to 05:32 only when
    // the switch is on and the listing was opened outside the window.
    EXPECT_EQ(
        EidPrayerTime(last, TimetableShift(kSummerOff, DateTime::fromDate(2026, 1, 5))), "06:32");
    EXPECT_EQ(
        EidPrayerTime(last, TimetableShift(kSummerOn, DateTime::fromDate(2026, 6, 5))), "06:32");
    EXPECT_EQ(
        EidPrayerTime(last, TimetableShift(kSummerOn, DateTime::fromDate(2026, 1, 5))), "05:32");
}

TEST(TimetableListing, WeekdayNames)
{
    // The numbers 1 to 7 map to the seven names in the order listed below.
    const std::vector<std::string> names = {RamadanWeekdayName(1), RamadanWeekdayName(2),
        RamadanWeekdayName(3), RamadanWeekdayName(4), RamadanWeekdayName(5), RamadanWeekdayName(6),
        RamadanWeekdayName(7)};
    EXPECT_EQ(names,
        (std::vector<std::string> {
            "الأحـد", "الإثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت"}));
    // Numbers outside 1 to 7 give empty text rather than failing.
    EXPECT_EQ(RamadanWeekdayName(0), "");
    EXPECT_EQ(RamadanWeekdayName(8), "");
}

TEST(TimetableListing, RamadanSettingsThatAreNoDateOpenOnTheStartUpDefault)
{
    // A throwaway settings file, so each case reads back exactly what it wrote.
    const test::TempDir dir;
    SettingsStore settings(dir / "Qor_File.ini");
    struct Case {
        const char *day, *month, *year;
        DateTime expected;
    };
    // A valid date is read as written. A 29 February in 2010, an unreadable day and month 13 each
    // fall back to the start-up default of 21 August 2009.
    const Case cases[] = {
        {"10", "2", "2012", DateTime::fromDate(2012, 2, 10)},
        {"29", "2", "2010", DateTime::fromDate(2009, 8, 21)},
        {"x", "8", "2009", DateTime::fromDate(2009, 8, 21)},
        {"21", "13", "2009", DateTime::fromDate(2009, 8, 21)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.day) + "/" + c.month + "/" + c.year);
        settings.WriteString(keys::RamadanDay, c.day);
        settings.WriteString(keys::RamadanMonth, c.month);
        settings.WriteString(keys::RamadanYear, c.year);
        EXPECT_EQ(ReadTimetableSettings(settings).ramadanFirstDay, c.expected);
    }
    // The summer switch is read from the same settings file as the Ramadan texts.
    settings.WriteString(keys::SummerSumOn, "1");
    EXPECT_TRUE(ReadTimetableSettings(settings).summer.on());
}

} // namespace
} // namespace zelvan
