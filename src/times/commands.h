#pragma once

// The commands of zelvan-times. Each returns its whole output, text or one JSON object,
// ending in a line end.

#include "times/context.h"

#include <string>

namespace zelvan::times {

/// The city, the date with its weekday, the Hijri date and the six times of the day.
std::string todayCommand(const Context &context, PrayerStore &store);
/// The last athan and the time since it, the next athan and the time left until it.
std::string nextCommand(const Context &context, PrayerStore &store);
/// The timetable of one month.
std::string monthCommand(const Context &context, PrayerStore &store);
/// The timetable of the thirty days of Ramadan from the first day set in the settings.
std::string ramadanCommand(const Context &context, PrayerStore &store);
/// The Hijri date of a Gregorian date.
std::string hijriCommand(const Context &context);
/// A supplication of the du'a pop-ups with its category's title.
std::string duaCommand(const Context &context);

/// Runs the requested command, opening the store only for the commands that read it.
std::string runCommand(const Context &context);

} // namespace zelvan::times
