#pragma once

// The day's six times as the main window uses them, shared by `today` and `next`.

#include "core/store/day_row.h"
#include "core/store/prayer_store.h"
#include "times/context.h"
#include "times/json_writer.h"
#include "times/names.h"

namespace zelvan::times {

/// The six times of the moment's date after the summer-time shift.
TodayTimes shiftedDayTimes(const Context &context, PrayerStore &store);

/// Whether the summer-time rule moved the moment's date one hour earlier.
bool summerShiftApplies(const Context &context);

/// One time as the main window shows it, in the configured clock mode.
struct ShownTime {
    std::string time24; // "hh:nn" on the 24-hour clock
    std::string shown; // "hh:nn" in the clock mode
    std::string letter; // "ص" or "م" on the 12-hour clock, else empty
};
ShownTime showTime(DateTime time, ClockMode mode);

/// The fields `city` and `table` of every JSON answer that names the city.
void addCity(JsonObject &json, const Context &context);

} // namespace zelvan::times
