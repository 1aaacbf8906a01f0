/*
 * Turns the store's row for the moment's date into what the commands print: shiftedDayTimes loads
 * that row from an open store and applies the summer shift, showTime formats one time in the clock
 * mode, and addCity names the city in a JSON answer.
 */
#include "times/day_times.h"

#include "core/calendar/clock_display.h"
#include "core/calendar/summer_time.h"

namespace zelvan::times {

TodayTimes shiftedDayTimes(const Context &context, PrayerStore &store)
{
    const DateTime date = context.moment.date();
    TodayTimes times = store.LoadDayRow(date);
    ApplySummerShift(times, date, context.settings.summer);
    return times;
}

bool summerShiftApplies(const Context &context)
{
    return context.settings.summer.on()
        && IsOutsideSummerWindow(context.moment.date(), context.settings.summer);
}

ShownTime showTime(DateTime time, ClockMode mode)
{
    ShownTime shown;
    shown.time24 = FormatTime24(time, 0);
    if (mode == ClockMode::TwelveHour) {
        shown.shown = FormatTime12(time);
        shown.letter = MeridiemLetter(time);
    } else {
        // On the 24-hour clock both texts are the same and the letter stays empty.
        shown.shown = shown.time24;
    }
    return shown;
}

void addCity(JsonObject &json, const Context &context)
{
    json.add("city", context.city.shownName);
    json.add("table", context.city.city->table);
}

} // namespace zelvan::times
