/*
 * Converts a Gregorian date to the Hijri date: the date given to `hijri`, else the moment's date,
 * shifted by the correction of --correction or of the settings. A date the conversion cannot carry
 * becomes a UsageError, so main reports it as a usage failure with exit code 2.
 */
#include "times/commands.h"
#include "times/hijri_date.h"
#include "times/json_writer.h"

#include <string>

namespace zelvan::times {

std::string hijriCommand(const Context &context)
{
    const DateTime gregorian = context.request.hijriDate.value_or(context.moment.date());
    const std::int8_t correction = context.hijriCorrection();
    const std::optional<HijriShown> hijri = hijriOf(gregorian, correction);
    if (!hijri) {
        // The conversion knows the years 1 to 9999; a correction can carry the last days past it.
        if (gregorian.civil().year >= 9999)
            throw UsageError("hijri: " + gregorian.format("yyyy-mm-dd") + " with a correction of "
                + std::to_string(correction)
                + " days is after 9999-12-31, the last date converted");
        // Any other failure is taken to lie at the near end, before the Hijri calendar begins.
        throw UsageError(
            "hijri: " + gregorian.format("yyyy-mm-dd") + " is before the Hijri calendar begins");
    }

    if (context.request.json) {
        JsonObject json;
        json.add("command", "hijri");
        json.add("gregorian", gregorian.format("yyyy-mm-dd"));
        json.add("correction", static_cast<int>(correction));
        json.add("hijri", hijri->label);
        json.add("year", hijri->year);
        json.add("month", hijri->month);
        json.add("day", hijri->day);
        json.add("month_name", hijri->monthName);
        return json.str() + "\n";
    }
    return hijri->label + " " + std::string(hijri->monthName) + "\n";
}

} // namespace zelvan::times
