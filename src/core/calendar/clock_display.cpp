/*
 * Builds the texts of the main window's six time labels and letter labels from DateTime
 * formatting, and works out the clock toggle's caption, which names the mode the next press
 * switches to.
 */
#include "core/calendar/clock_display.h"

namespace zelvan {

std::string FormatTime24(DateTime time, int trailingBlanks)
{
    std::string text = time.format("hh:nn");
    if (trailingBlanks > 0)
        text.append(static_cast<std::size_t>(trailingBlanks), ' ');
    return text;
}

std::string FormatTime12(DateTime time)
{
    // The pattern gives e.g. 13:05 as "01:05 PM"; keeping the first five characters drops the
    // suffix, leaving "01:05".
    return time.format("hh:nn AM/PM").substr(0, 5);
}

std::string MeridiemLetter(DateTime time)
{
    return time.civil().hour < 12 ? "ص" : "م";
}

DayTimeTexts ShowDayTimes(std::span<const DateTime, 6> times, ClockMode mode, BlankStyle style)
{
    DayTimeTexts texts;
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (mode == ClockMode::TwelveHour) {
            texts.times[i] = FormatTime12(times[i]);
            texts.letters[i] = MeridiemLetter(times[i]);
        } else {
            // Fajer takes one trailing blank, the other five two (none after a date change).
            const int blanks = style == BlankStyle::DateChange ? 0 : (i == 0 ? 1 : 2);
            texts.times[i] = FormatTime24(times[i], blanks);
        }
    }
    return texts;
}

ClockMode ClockModeOfCaption(std::string_view caption)
{
    return caption == "24" ? ClockMode::TwelveHour : ClockMode::TwentyFourHour;
}

std::string ToggledClockCaption(std::string_view caption)
{
    return caption == "12" ? "24" : "12";
}

std::string StartUpClockCaption(std::string_view storedHr)
{
    // Passes the opposite caption to the toggle: stored "12" becomes "24", which toggles to "12",
    // and ClockModeOfCaption reads that as 24-hour.
    return ToggledClockCaption(storedHr == "12" ? "24" : "12");
}

} // namespace zelvan
