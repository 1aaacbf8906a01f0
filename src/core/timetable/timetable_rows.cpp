/*
 * Chooses the rows of a city's year that a month or Ramadan timetable lists, reads the first day
 * of Ramadan from three settings texts, and turns each row into what the table shows. RamadanRows
 * walks the thirty dates from RamadanDates and finds each row by its day key. ShownRow asks a
 * TimetableShift, fixed when the timetable opens, whether to move all eight times an hour earlier.
 * SummerNote builds the title from the window's days and month names.
 */
#include "core/timetable/timetable_rows.h"

#include "core/text/numbers.h"

#include <cstdio>

namespace zelvan {

namespace {

std::optional<int> decimal(std::string_view text)
{
    return parseInteger(text);
}

// "%02d" pads to two digits, so 5 gives "05"; wider numbers are not cut, and 16 bytes hold any
// int.
std::string twoDigits(int value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

} // namespace

std::vector<DayRow> MonthRows(const std::vector<DayRow> &yearRows, int month)
{
    // Rows keep the year's order; a month that no row carries, such as 13, gives an empty vector.
    std::vector<DayRow> rows;
    for (const DayRow &row : yearRows)
        if (row.Selectt == month)
            rows.push_back(row);
    return rows;
}

std::array<DateTime, kRamadanDays> RamadanDates(DateTime firstDay)
{
    std::array<DateTime, kRamadanDays> dates;
    for (int i = 0; i < kRamadanDays; ++i)
        dates[static_cast<std::size_t>(i)] = firstDay.date() + i;
    return dates;
}

std::vector<DayRow> RamadanRows(const std::vector<DayRow> &yearRows, DateTime firstDay)
{
    std::vector<DayRow> rows;
    // Each date scans the whole table, and the first row with a matching key wins if keys repeat.
    for (DateTime date : RamadanDates(firstDay)) {
        const std::string key = date.dayKey();
        const DayRow *found = nullptr;
        for (const DayRow &row : yearRows)
            if (row.Dsrch == key) {
                found = &row;
                break;
            }
        if (found == nullptr)
            throw std::runtime_error("the city table has no row for " + key);
        rows.push_back(*found);
    }
    return rows;
}

std::optional<DateTime> RamadanFirstDay(
    std::string_view day, std::string_view month, std::string_view year)
{
    const std::optional<int> d = decimal(day), m = decimal(month), y = decimal(year);
    // The year is checked for 1..9999 here and day and month are left to isValidDate, so "31",
    // "2", "2024" gives nothing.
    if (!d || !m || !y || *y < 1 || *y > 9999 || !isValidDate(*y, *m, *d))
        return std::nullopt;
    return DateTime::fromDate(*y, *m, *d);
}

TimetableShift::TimetableShift(const SummerWindow &window, DateTime openedOn)
    : m_window(window)
    , m_todayOutside(window.on() && IsOutsideSummerWindow(openedOn, window))
{
}

bool TimetableShift::shifts(const DayRow &row) const
{
    // Both tests must hold: with the opening day outside the window, a row dated inside it keeps
    // its times.
    return m_todayOutside && IsOutsideSummerWindow(row.Day1, m_window);
}

DayRow ShownRow(const DayRow &row, const TimetableShift &shift)
{
    DayRow shown = row;
    if (!shift.shifts(row))
        return shown;
    for (DateTime *t : {&shown.Emsak, &shown.Fajer, &shown.Sherook, &shown.Dahor, &shown.Aser,
             &shown.Keroob, &shown.Makrib, &shown.Esha})
        *t = OneHourEarlier(*t);
    return shown;
}

std::string DateColumnText(const DayRow &row)
{
    return row.Day1.format("mm/dd");
}

std::string TimeColumnText(DateTime time)
{
    return time.format("hh:nn");
}

std::string SummerNoteMonthName(int month)
{
    static constexpr std::array<const char *, 12> kNames
        = {"  يناير", "  فبراير", "  مارس", "  أبريل", "  مايو", "  يونيه", "  يوليو", "  أغسطس",
            "  سبتمبر", "  أكتوبر", "  نوفمبر", "  ديسمبر"};
    // Guards the index: month - 1 must lie in 0..11.
    if (month < 1 || month > 12)
        return {};
    return kNames[static_cast<std::size_t>(month - 1)];
}

std::string SummerNote(const SummerWindow &window)
{
    if (!window.on())
        return {};
    // The month names begin with two blanks, so no separator follows the two-digit day.
    return "التوقيت الصيفي يبدأ من " + twoDigits(window.startDay())
        + SummerNoteMonthName(window.startMonth()) + " إلى " + twoDigits(window.endDay())
        + SummerNoteMonthName(window.endMonth());
}

} // namespace zelvan
