#include "core/calendar/hijri.h"
#include "times/commands.h"
#include "times/json_writer.h"
#include "times/names.h"

#include <stdexcept>

namespace zelvan::times {

std::string hijriCommand(const Context &context)
{
    const DateTime gregorian = context.request.hijriDate.value_or(context.moment.date());
    const std::int8_t correction = context.hijriCorrection();

    // The same conversion as the main window's Hijri date: the Gregorian date plus the
    // correction in whole days.
    const CivilDateTime c = (gregorian + correction).civil();
    auto day = static_cast<std::uint16_t>(c.day);
    auto month = static_cast<std::uint16_t>(c.month);
    auto year = static_cast<std::uint16_t>(c.year);
    THijriDate hijri;
    GregorianToHijri(day, month, year, hijri);
    const std::optional<HijriDateDisplay> shown = ShowHijriDate(gregorian, correction);
    if (!shown || hijri.Year < 1)
        throw std::runtime_error(
            "no Hijri date for " + gregorian.format("yyyy-mm-dd") + ": it is before the Hijra");

    if (context.request.json) {
        JsonObject json;
        json.add("command", "hijri");
        json.add("gregorian", gregorian.format("yyyy-mm-dd"));
        json.add("correction", static_cast<int>(correction));
        json.add("hijri", shown->label);
        json.add("year", static_cast<int>(hijri.Year));
        json.add("month", static_cast<int>(hijri.Month));
        json.add("day", static_cast<int>(hijri.Day));
        json.add("month_name", hijriMonthName(hijri.Month));
        return json.str() + "\n";
    }
    return shown->label + " " + std::string(hijriMonthName(hijri.Month)) + "\n";
}

} // namespace zelvan::times
