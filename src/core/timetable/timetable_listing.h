#pragma once

// What a timetable lists and prints: the month or Ramadan rows of a city as shown lines, the
// window's texts, and the contents of the monthly and Ramadan reports. The timetable window
// and the reports both take their texts from here, so that they never disagree.

#include "core/calendar/date_time.h"
#include "core/calendar/summer_time.h"
#include "core/store/day_row.h"
#include "core/timetable/timetable_rows.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan {

class SettingsStore;

/// The two kinds of timetable: one month of the year (or the whole year), or Ramadan.
enum class TimetableKind { Month, Ramadan };

/// Column titles in reading order (right to left): the date, then the seven times.
inline constexpr std::array<std::string_view, 8> kTimetableColumnTitles
    = {"التاريخ", "الإمساك", "الفجر", "الشروق", "الظهر", "العصر", "المغرب", "العشاء"};
/// The Ramadan report's two extra columns, before the date: the weekday and the day of Ramadan.
inline constexpr std::string_view kWeekdayColumnTitle = "اليوم";
inline constexpr std::string_view kRamadanDayColumnTitle = "رمضان";

// The reports' fixed headings.
inline constexpr std::string_view kMonthReportTitle = "مواقيـت الصـلاة لـمدينـة";
inline constexpr std::string_view kMonthReportMonth = "شهـر";
inline constexpr std::string_view kRamadanReportTitle = "إمساكية شهر رمضان";
inline constexpr std::string_view kRamadanReportCity = "لمدينة";
inline constexpr std::string_view kEidPrayerHeading = "صـلاة العيـــد الساعـة";

/// One listed line: the texts of its date and time columns, after the summer-time rule.
struct TimetableLine {
    std::string dayKey; // the stored row's "dd/mm", to find today's line
    std::string date; // "MM/dd"
    /// imsak, dawn, sunrise, noon, afternoon, sunset, night: "hh:nn"
    std::array<std::string, 7> times;
    bool shifted = false;
    // Ramadan lines only.
    int ramadanDay = 0; // 1..30
    std::string weekday; // the name of the real date's weekday
};

/// The contents of one printed page.
struct TimetableReport {
    TimetableKind kind = TimetableKind::Month;
    std::string city;
    std::string summerNote; // the window's title: empty when summer time is off
    int month = 0; // the monthly report's month
    std::string yearLabel; // Ramadan: "2009", or "2030 - 2029" across the new year
    std::string eidTime; // Ramadan: "hh:nn"
    std::vector<TimetableLine> lines;
};

/// The weekday name the Ramadan report writes: 1 = Sunday ("الأحـد") .. 7 = Saturday ("السبت");
/// empty for any other number.
std::string RamadanWeekdayName(int weekday);

/// Whether a Ramadan from this first day runs on past 31 December (it starts on 3 December or
/// later).
bool RamadanCrossesYear(DateTime firstDay);

/// The Ramadan report's year: the first day's year, or the following year, " - " and that year
/// when the month runs on into January ("2030 - 2029").
std::string RamadanYearLabel(DateTime firstDay);

/// The Eid prayer time under a Ramadan table: the last listed row's sunrise plus 20 minutes,
/// "hh:nn". The sunrise is the one the table prints above it, with that row's summer-time
/// shift, so the two never stand an hour apart.
std::string EidPrayerTime(const DayRow &lastRow, const TimetableShift &shift);

/// The listed line of a row.
TimetableLine ListedLine(const DayRow &row, const TimetableShift &shift);

/// What a timetable reads from the settings when it opens.
struct TimetableSettings {
    SummerWindow summer;
    DateTime ramadanFirstDay; // a real date: the start-up default when the settings hold none
};

/// The first day of Ramadan the settings store starts with: 21 August 2009.
DateTime DefaultRamadanFirstDay();

/// The summer-time window and the first day of Ramadan as the settings file holds them now.
/// Ramadan values that are not numbers or not a real date give the start-up default.
TimetableSettings ReadTimetableSettings(const SettingsStore &settings);

/// The rows a timetable window lists, fixed when it opens: the city's year of rows, the
/// summer-time rule of the opening day and, in the Ramadan kind, the thirty days of Ramadan.
/// In the month kind it lists one month (the opening day's at first) or the whole year.
class TimetableListing {
public:
    /// `yearRows`: the city's rows in calendar order. Throws std::runtime_error (from
    /// RamadanRows) when the table lacks a day of Ramadan.
    TimetableListing(TimetableKind kind, std::vector<DayRow> yearRows,
        const TimetableSettings &settings, DateTime today);

    TimetableKind kind() const { return m_kind; }
    /// Lists one month, 1..12 (month kind).
    void showMonth(int month);
    /// Lists all the rows of the year (month kind).
    void showWholeYear();
    bool wholeYear() const { return m_wholeYear; }
    int month() const { return m_month; }

    const std::vector<TimetableLine> &lines() const { return m_lines; }
    /// The line of today's day key among those listed, if it is listed.
    std::optional<std::size_t> todayLine() const;

    /// The window's title: the summer-time note, empty when summer time is off.
    const std::string &title() const { return m_title; }
    /// The first day of Ramadan as the window writes it: year/month/day without leading zeros.
    std::string ramadanFirstDayLabel() const;

    /// The page for the lines listed now; only a single month or Ramadan has one.
    TimetableReport report(const std::string &city) const;

private:
    void list(const std::vector<DayRow> &rows);

    TimetableKind m_kind;
    std::vector<DayRow> m_yearRows;
    std::vector<DayRow> m_listedRows;
    TimetableShift m_shift;
    DateTime m_ramadanFirstDay;
    std::string m_todayKey;
    std::string m_title;
    int m_month = 1;
    bool m_wholeYear = false;
    std::vector<TimetableLine> m_lines;
};

} // namespace zelvan
