#pragma once

#include "core/calendar/date_time.h"
#include "core/ports.h"

#include <span>
#include <string>
#include <string_view>

namespace zelvan {

/// How the main window shows times of day.
enum class ClockMode {
    TwelveHour, ///< "hh:nn" on the 12-hour clock with a morning/evening letter
    TwentyFourHour, ///< "hh:nn" on the 24-hour clock, letters hidden
};

/// Trailing blanks of the 24-hour texts, which depend on the refresh that fills them.
enum class BlankStyle {
    StartUp, ///< start-up, options confirmed, city chosen, clock toggled: Fajer 1, others 2
    DateChange, ///< the day reloaded by the one-second tick: no blanks
};

/// "hh:nn" on the 24-hour clock followed by `trailingBlanks` blanks.
std::string FormatTime24(DateTime time, int trailingBlanks);
/// "hh:nn" on the 12-hour clock (hour 0 shows as 12, 13..23 as 01..11), no suffix.
std::string FormatTime12(DateTime time);
/// "ص" for hours 0..11, "م" for hours 12..23.
std::string MeridiemLetter(DateTime time);

/// The texts of the six time labels and six letter labels. `times` holds today's six times in
/// the order Fajer, Sherook, Dahor, Aser, Makrib, Esha. In 24-hour mode the letters are empty:
/// the letter labels are hidden.
DayTimeTexts ShowDayTimes(std::span<const DateTime, 6> times, ClockMode mode, BlankStyle style);

/// The clock toggle's caption names the mode it switches to: "24" while 12-hour times are
/// shown, "12" while 24-hour times are shown.
ClockMode ClockModeOfCaption(std::string_view caption);

/// The caption after a press of the clock toggle: "24" after "12", "12" after anything else.
/// The new caption is also what `Hr` keeps; times shown in 24-hour mode after a toggle take
/// the start-up blanks.
std::string ToggledClockCaption(std::string_view caption);

/// The caption at start-up for the value of `Hr` found in the settings: the toggle is first
/// set to the opposite of the wanted mode and then pressed once, so `Hr` "12" gives 24-hour
/// times (caption "12") and any other value 12-hour times (caption "24"). The result is
/// written back to `Hr`.
std::string StartUpClockCaption(std::string_view storedHr);

} // namespace zelvan
