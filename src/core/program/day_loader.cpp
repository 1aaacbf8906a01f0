/*
 * Reads the summer-time window from the settings file and today's row from the store, then shifts
 * the row by that window. It also puts the six times into the order in which they are shown. The
 * window is read again on each load, so a change in the file takes effect at once.
 */
#include "core/program/day_loader.h"

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/store/prayer_store.h"

#include <array>

namespace zelvan {

SummerWindow ReadSummerWindow(const SettingsStore &settings)
{
    using namespace keys;
    return SummerWindow(settings.ReadString(SummerSumOn), settings.ReadString(SummerStartDay),
        settings.ReadString(SummerStartMonth), settings.ReadString(SummerEndDay),
        settings.ReadString(SummerEndMonth));
}

TodayTimes LoadTodayTimes(PrayerStore &store, const SettingsStore &settings, DateTime today)
{
    TodayTimes times = store.LoadDayRow(today);
    // The shift runs only after the row has been read, so when LoadDayRow throws, nothing is
    // shifted.
    ApplySummerShift(times, today, ReadSummerWindow(settings));
    return times;
}

DayTimeTexts DayTimesTexts(const TodayTimes &times, ClockMode mode, BlankStyle style)
{
    // This order decides which label shows each time, from Fajer first to Esha last.
    const std::array<DateTime, 6> ordered {
        times.Fajer, times.Sherook, times.Dahor, times.Aser, times.Makrib, times.Esha};
    return ShowDayTimes(ordered, mode, style);
}

} // namespace zelvan
