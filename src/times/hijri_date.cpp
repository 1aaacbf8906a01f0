/*
 * ShowHijriDate gives the main window's label and decides whether the date can be shown at all;
 * GregorianToHijri, run again on the corrected date, gives the numbers.
 */
#include "times/hijri_date.h"

#include "core/calendar/hijri.h"
#include "times/names.h"

namespace zelvan::times {

std::optional<HijriShown> hijriOf(DateTime date, std::int8_t correction)
{
    const std::optional<HijriDateDisplay> display = ShowHijriDate(date, correction);
    if (!display)
        return std::nullopt;
    const CivilDateTime c = (date.date() + correction).civil();
    auto day = static_cast<std::uint16_t>(c.day);
    auto month = static_cast<std::uint16_t>(c.month);
    auto year = static_cast<std::uint16_t>(c.year);
    THijriDate hijri;
    GregorianToHijri(day, month, year, hijri);
    // A year below 1 from the numeric conversion also means a day before the calendar.
    if (hijri.Year < 1)
        return std::nullopt;
    return HijriShown {
        display->label, hijri.Year, hijri.Month, hijri.Day, hijriMonthName(hijri.Month)};
}

} // namespace zelvan::times
