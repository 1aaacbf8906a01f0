#pragma once

// Which rows of a city table a month or Ramadan timetable lists, and how each row is shown:
// its date as "MM/dd" and its times one hour earlier when the summer-time rule says so.

#include "core/calendar/date_time.h"
#include "core/calendar/summer_time.h"
#include "core/store/day_row.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan {

/// Days a Ramadan timetable lists.
inline constexpr int kRamadanDays = 30;

/// The rows of one month (1..12): those whose `Selectt` is the month, in table order.
/// The year's 29 February row stays in February whatever the year.
std::vector<DayRow> MonthRows(const std::vector<DayRow> &yearRows, int month);

/// The thirty calendar dates of Ramadan from its first day: 29 February only in a leap year,
/// and a Ramadan that starts late in December runs on into January of the next year.
std::array<DateTime, kRamadanDays> RamadanDates(DateTime firstDay);

/// The rows of the thirty days of Ramadan, one per date of RamadanDates, found by day key.
/// Throws std::runtime_error when the table has no row for one of them.
std::vector<DayRow> RamadanRows(const std::vector<DayRow> &yearRows, DateTime firstDay);

/// The first day of Ramadan from the three settings texts (day, month, year); nothing when
/// they are not decimal numbers or do not form a real date.
std::optional<DateTime> RamadanFirstDay(
    std::string_view day, std::string_view month, std::string_view year);

/// The summer-time rule of a timetable, fixed when it opens: a row is shown one hour earlier
/// when summer time is on, the opening day lies outside the window, and the row's own date
/// lies outside it too. While the opening day lies inside the window no row is shifted.
class TimetableShift {
public:
    TimetableShift(const SummerWindow &window, DateTime openedOn);

    bool todayOutside() const { return m_todayOutside; }
    bool shifts(const DayRow &row) const;

private:
    SummerWindow m_window;
    bool m_todayOutside;
};

/// The row as a timetable shows it: every one of the eight times one hour earlier when
/// `shift` says so, otherwise unchanged.
DayRow ShownRow(const DayRow &row, const TimetableShift &shift);

/// The date column's text: "MM/dd" of the row's date (22 August is "08/22").
std::string DateColumnText(const DayRow &row);

/// A time column's text: "hh:nn" on the 24-hour clock.
std::string TimeColumnText(DateTime time);

/// The timetable's title when summer time is on: "التوقيت الصيفي يبدأ من " with the first
/// day and its month's name, " إلى ", the last day and its month's name; empty when off.
std::string SummerNote(const SummerWindow &window);

/// The month's name as the summer note writes it, two blanks first ("  مارس"); empty for a
/// number outside 1..12.
std::string SummerNoteMonthName(int month);

} // namespace zelvan
