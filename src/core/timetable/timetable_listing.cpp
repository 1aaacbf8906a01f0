/*
 * Builds the lines of the timetable window, either a month (or the whole year) of a city's rows or
 * the Ramadan days, each row shifted for summer time and formatted into a date and seven time
 * columns. The constructor fixes the kind; showMonth and showWholeYear act only on month listings
 * and rebuild the lines through list. report copies the lines and adds the month or, for Ramadan,
 * the year label and the Eid prayer time.
 */
#include "core/timetable/timetable_listing.h"

#include "core/program/day_loader.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <stdexcept>

namespace zelvan {

namespace {

// Twenty minutes, as a fraction of a day.
constexpr double kEidAfterSunrise = 1.0 / 72.0;

} // namespace

std::string RamadanWeekdayName(int weekday)
{
    static constexpr std::array<const char *, 7> kNames
        = {"الأحـد", "الإثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت"};
    // 1 picks the first name in kNames and 7 the last; any other number gives an empty name.
    if (weekday < 1 || weekday > 7)
        return {};
    return kNames[static_cast<std::size_t>(weekday - 1)];
}

bool RamadanCrossesYear(DateTime firstDay)
{
    const CivilDateTime c = firstDay.civil();
    return c.month == 12 && c.day >= 3;
}

std::string RamadanYearLabel(DateTime firstDay)
{
    const int year = firstDay.civil().year;
    // The later year comes first: a first day in year Y that crosses the year gives "Y+1 - Y".
    if (RamadanCrossesYear(firstDay))
        return std::to_string(year + 1) + " - " + std::to_string(year);
    return std::to_string(year);
}

std::string EidPrayerTime(const DayRow &lastRow, const TimetableShift &shift)
{
    // The sunrise is taken after the summer shift, so the Eid time follows the same clock as the
    // listed rows.
    const DateTime sunrise = ShownRow(lastRow, shift).Sherook;
    return TimeColumnText(sunrise + kEidAfterSunrise);
}

TimetableLine ListedLine(const DayRow &row, const TimetableShift &shift)
{
    const DayRow shown = ShownRow(row, shift);
    TimetableLine line;
    line.dayKey = row.Dsrch;
    line.date = DateColumnText(shown);
    line.times = {TimeColumnText(shown.Emsak), TimeColumnText(shown.Fajer),
        TimeColumnText(shown.Sherook), TimeColumnText(shown.Dahor), TimeColumnText(shown.Aser),
        TimeColumnText(shown.Makrib), TimeColumnText(shown.Esha)};
    // Whether this row was shifted is decided from the unshifted row, not from the shown one.
    line.shifted = shift.shifts(row);
    return line;
}

DateTime DefaultRamadanFirstDay()
{
    return *RamadanFirstDay(keys::RamadanDay.defaultText, keys::RamadanMonth.defaultText,
        keys::RamadanYear.defaultText);
}

TimetableSettings ReadTimetableSettings(const SettingsStore &settings)
{
    const std::optional<DateTime> first = RamadanFirstDay(settings.ReadString(keys::RamadanDay),
        settings.ReadString(keys::RamadanMonth), settings.ReadString(keys::RamadanYear));
    // If any of the three saved texts fails to make a date, all three defaults are used together,
    // never mixed with saved parts.
    return {ReadSummerWindow(settings), first.value_or(DefaultRamadanFirstDay())};
}

TimetableListing::TimetableListing(TimetableKind kind, std::vector<DayRow> yearRows,
    const TimetableSettings &settings, DateTime today)
    : m_kind(kind)
    , m_yearRows(std::move(yearRows))
    , m_shift(settings.summer, today)
    , m_ramadanFirstDay(settings.ramadanFirstDay)
    , m_todayKey(today.dayKey())
    , m_title(SummerNote(settings.summer))
    , m_month(today.civil().month)
{
    if (m_kind == TimetableKind::Ramadan) {
        const std::vector<DayRow> rows = RamadanRows(m_yearRows, m_ramadanFirstDay);
        list(rows);
        const std::array<DateTime, kRamadanDays> dates = RamadanDates(m_ramadanFirstDay);
        // Lines are numbered from 1 in listing order and paired by index with the dates from
        // RamadanDates.
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            m_lines[i].ramadanDay = static_cast<int>(i) + 1;
            m_lines[i].weekday = RamadanWeekdayName(dates[i].weekday());
        }
    } else {
        // m_month starts at today's month, so a month listing opens on the current month.
        showMonth(m_month);
    }
}

void TimetableListing::list(const std::vector<DayRow> &rows)
{
    // m_listedRows is kept beside m_lines so that report can take the Eid time from the last
    // listed row.
    m_listedRows = rows;
    m_lines.clear();
    for (const DayRow &row : rows)
        m_lines.push_back(ListedLine(row, m_shift));
}

void TimetableListing::showMonth(int month)
{
    // A Ramadan listing ignores month changes and keeps its fixed days.
    if (m_kind != TimetableKind::Month)
        return;
    if (month < 1 || month > 12)
        throw std::invalid_argument("month " + std::to_string(month) + " is not 1..12");
    m_month = month;
    m_wholeYear = false;
    list(MonthRows(m_yearRows, month));
}

void TimetableListing::showWholeYear()
{
    if (m_kind != TimetableKind::Month)
        return;
    m_wholeYear = true;
    list(m_yearRows);
}

std::optional<std::size_t> TimetableListing::todayLine() const
{
    // Rows carry only the "dd/mm" key, so today is found whenever its calendar day is listed, and
    // nothing is found when another month is shown.
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].dayKey == m_todayKey)
            return i;
    return std::nullopt;
}

std::string TimetableListing::ramadanFirstDayLabel() const
{
    const CivilDateTime c = m_ramadanFirstDay.civil();
    // Numbers are unpadded, year first: month 3, day 5 of year Y gives "Y/3/5".
    return std::to_string(c.year) + "/" + std::to_string(c.month) + "/" + std::to_string(c.day);
}

TimetableReport TimetableListing::report(const std::string &city) const
{
    TimetableReport report;
    report.kind = m_kind;
    report.city = city;
    report.summerNote = m_title;
    report.lines = m_lines;
    if (m_kind == TimetableKind::Month) {
        report.month = m_month;
    } else {
        report.yearLabel = RamadanYearLabel(m_ramadanFirstDay);
        // An empty Ramadan listing leaves eidTime at its default.
        if (!m_listedRows.empty())
            report.eidTime = EidPrayerTime(m_listedRows.back(), m_shift);
    }
    return report;
}

} // namespace zelvan
