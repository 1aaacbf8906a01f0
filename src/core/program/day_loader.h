#pragma once

// Loading today's six times and turning them into the main window's texts: shared by the
// start-up, the change of date and the dialogs that change the city or the summer-time window.

#include "core/calendar/clock_display.h"
#include "core/calendar/date_time.h"
#include "core/calendar/summer_time.h"
#include "core/ports.h"
#include "core/store/day_row.h"

namespace zelvan {

class PrayerStore;
class SettingsStore;

/// The summer-time window as the settings file holds it now (missing keys take their
/// start-up defaults).
SummerWindow ReadSummerWindow(const SettingsStore &settings);

/// Today's row of the store's current city with the summer shift applied. Throws what
/// PrayerStore::LoadDayRow throws; nothing is changed then.
TodayTimes LoadTodayTimes(PrayerStore &store, const SettingsStore &settings, DateTime today);

/// The texts of the six time labels and their letters, in the window's order (Fajer,
/// Sherook, Dahor, Aser, Makrib, Esha).
DayTimeTexts DayTimesTexts(const TodayTimes &times, ClockMode mode, BlankStyle style);

} // namespace zelvan
