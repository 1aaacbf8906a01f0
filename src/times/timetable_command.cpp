/*
 * Builds the month and Ramadan timetables as aligned text or as JSON. monthCommand and
 * ramadanCommand each turn the store's rows into Listed entries, mark today's row, and pass them
 * with their own JSON fields and title to timetableOutput. timetableOutput applies the settings'
 * summer shift only to a display copy of each row through ShownRow, and writes the same columns in
 * both forms: the date, then the seven times in kColumns order.
 */
#include "core/timetable/timetable_rows.h"
#include "times/commands.h"
#include "times/json_writer.h"
#include "times/names.h"

#include <array>
#include <optional>
#include <vector>

namespace zelvan::times {

namespace {

// The timetable's columns in reading order: the date, then the seven times.
constexpr std::array<TimeName, 7> kColumns {kImsak, kFajr, kSunrise, kDhuhr, kAsr, kMaghrib, kIsha};
constexpr std::string_view kDateTitle = "التاريخ";
constexpr std::size_t kColumnWidth = 8;

// The order must match kColumns, because timetableOutput pairs times[i] with kColumns[i] for both
// the JSON keys and the text columns.
std::array<DateTime, 7> columnTimes(const DayRow &row)
{
    return {row.Emsak, row.Fajer, row.Sherook, row.Dahor, row.Aser, row.Makrib, row.Esha};
}

// One listed row: the stored row, and for Ramadan its real date and day number.
struct Listed {
    DayRow row;
    bool today = false;
    std::optional<DateTime> date;
    int ramadanDay = 0;
};

// The timetable in text or JSON. `header` holds the command's own JSON fields; `title`
// follows the city name on the first text line and begins with its own blanks.
std::string timetableOutput(const Context &context, std::string_view command,
    const std::vector<Listed> &listed, const JsonObject &header, const std::string &title)
{
    const TimetableShift shift(context.settings.summer, context.moment.date());
    const std::string note = SummerNote(context.settings.summer);

    if (context.request.json) {
        JsonObject json;
        json.add("command", command);
        json.add("city", context.city.shownName);
        json.add("table", context.city.city->table);
        json.merge(header);
        json.add("summer_note", note);
        std::vector<JsonObject> rows;
        for (const Listed &l : listed) {
            // The shift changes only the shown copy; "shifted" below asks the shift about the
            // stored row, not the shown one.
            const DayRow shown = ShownRow(l.row, shift);
            JsonObject row;
            // Only Ramadan rows set a day number and a real date; month rows carry 0 and no date,
            // so these keys are left out for them.
            if (l.ramadanDay != 0)
                row.add("day", l.ramadanDay);
            if (l.date)
                row.add("gregorian", l.date->format("yyyy-mm-dd"));
            row.add("date", DateColumnText(shown));
            row.add("today", l.today);
            row.add("shifted", shift.shifts(l.row));
            const std::array<DateTime, 7> times = columnTimes(shown);
            for (std::size_t i = 0; i < kColumns.size(); ++i)
                row.add(kColumns[i].key, TimeColumnText(times[i]));
            rows.push_back(row);
        }
        json.add("rows", rows);
        return json.str() + "\n";
    }

    std::string out = trimmed(context.city.shownName + title) + "\n";
    if (!note.empty())
        out += note + "\n";
    out += padded(kDateTitle, kColumnWidth);
    for (const TimeName &column : kColumns)
        out += padded(column.name, kColumnWidth);
    // Cuts the padding after the last column title; out already holds a newline, so the search
    // never comes back empty.
    out.erase(out.find_last_not_of(' ') + 1);
    out += "\n";
    for (const Listed &l : listed) {
        const DayRow shown = ShownRow(l.row, shift);
        std::string line = padded(DateColumnText(shown), kColumnWidth);
        for (const DateTime time : columnTimes(shown))
            line += padded(TimeColumnText(time), kColumnWidth);
        // A line of nothing but blanks would be cleared entirely, since npos + 1 wraps to 0.
        line.erase(line.find_last_not_of(' ') + 1);
        // The today mark goes after the trimming so it follows the last time with one blank.
        out += line + (l.today ? " *" : "") + "\n";
    }
    return out;
}

} // namespace

std::string monthCommand(const Context &context, PrayerStore &store)
{
    // With no month given on the command line, the current civil month is listed.
    const int month = context.request.month.value_or(context.moment.civil().month);
    const std::string todayKey = context.moment.dayKey();
    std::vector<Listed> listed;
    for (const DayRow &row : MonthRows(store.allRows(), month))
        listed.push_back({row, row.Dsrch == todayKey, std::nullopt, 0});
    JsonObject header;
    header.add("month", month);
    return timetableOutput(context, "month", listed, header, SummerNoteMonthName(month));
}

std::string ramadanCommand(const Context &context, PrayerStore &store)
{
    const TimesSettings &s = context.settings;
    const std::optional<DateTime> first
        = RamadanFirstDay(s.ramadanDay, s.ramadanMonth, s.ramadanYear);
    // Settings texts that make no real date stop the command with an error quoting them as
    // year/month/day.
    if (!first)
        throw std::runtime_error("the settings hold no real date for the first day of Ramadan ("
            + s.ramadanYear + "/" + s.ramadanMonth + "/" + s.ramadanDay + ")");
    const std::vector<DayRow> rows = RamadanRows(store.allRows(), *first);
    const std::array<DateTime, kRamadanDays> dates = RamadanDates(*first);
    std::vector<Listed> listed;
    // Day numbers count from 1: i = 0 is day 1 on the first date. A row is today when its computed
    // date equals the moment's date.
    for (std::size_t i = 0; i < rows.size(); ++i)
        listed.push_back(
            {rows[i], dates[i] == context.moment.date(), dates[i], static_cast<int>(i) + 1});

    // The first day as the timetable window's label writes it: plain numbers, no zeros.
    const CivilDateTime c = first->civil();
    // The parts go through to_string, so month 3 and day 5 come out as "3" and "5", while
    // first_day keeps the zero-padded yyyy-mm-dd form.
    const std::string label
        = std::to_string(c.year) + "/" + std::to_string(c.month) + "/" + std::to_string(c.day);
    JsonObject header;
    header.add("first_day", first->format("yyyy-mm-dd"));
    header.add("label", label);
    return timetableOutput(context, "ramadan", listed, header, "  رمضان " + label);
}

} // namespace zelvan::times
