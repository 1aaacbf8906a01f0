/*
 * Shows today's six times, from fajr to isha without imsak, for the chosen city with the weekday
 * and the Hijri date, as text or JSON. The times arrive already shifted from shiftedDayTimes; each
 * one goes through showTime in the settings' clock mode, which gives a 24-hour text, the shown
 * text and a letter.
 */
#include "times/commands.h"
#include "times/day_times.h"
#include "times/hijri_date.h"

#include <array>
#include <optional>

namespace zelvan::times {

std::string todayCommand(const Context &context, PrayerStore &store)
{
    const DateTime date = context.moment.date();
    const TodayTimes t = shiftedDayTimes(context, store);
    const std::array<std::pair<TimeName, DateTime>, 6> six
        = {{{kFajr, t.Fajer}, {kSunrise, t.Sherook}, {kDhuhr, t.Dahor}, {kAsr, t.Aser},
            {kMaghrib, t.Makrib}, {kIsha, t.Esha}}};
    // The Hijri date may be absent: JSON then writes empty strings, and the text skips its line.
    const std::optional<HijriShown> hijri = hijriOf(date, context.hijriCorrection());
    const std::string_view weekday = weekdayName(date.weekday());
    const ClockMode mode = context.settings.clockMode;

    if (context.request.json) {
        JsonObject json;
        json.add("command", "today");
        addCity(json, context);
        json.add("date", date.format("yyyy-mm-dd"));
        json.add("weekday", weekday);
        json.add("hijri", hijri ? hijri->label : std::string());
        json.add("hijri_month", hijri ? hijri->monthName : "");
        // The mode is reported as the number 12 or 24, not as a name.
        json.add("clock", mode == ClockMode::TwelveHour ? 12 : 24);
        json.add("summer_shift", summerShiftApplies(context));
        JsonObject times;
        for (const auto &[name, time] : six) {
            const ShownTime shown = showTime(time, mode);
            times.add(name.key,
                JsonObject()
                    .add("name", name.name)
                    .add("time", shown.time24)
                    .add("shown", shown.shown)
                    .add("letter", shown.letter));
        }
        json.add("times", times);
        return json.str() + "\n";
    }

    std::string out = context.city.shownName + "\n";
    out += std::string(weekday) + " " + date.format("yyyy/mm/dd") + "\n";
    if (hijri)
        out += hijri->label + " " + std::string(hijri->monthName) + "\n";
    for (const auto &[name, time] : six) {
        const ShownTime shown = showTime(time, mode);
        // Each name is padded to 7 so the times line up; a letter follows only when showTime gave
        // one.
        out += padded(name.name, 7) + shown.shown;
        if (!shown.letter.empty())
            out += " " + shown.letter;
        out += "\n";
    }
    return out;
}

} // namespace zelvan::times
