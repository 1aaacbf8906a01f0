#pragma once

// The Arabic names of the weekdays and the Hijri months, as the windows' plaques show them.

#include <string_view>

namespace zelvan {

/// The Arabic weekday name of 1 = Sunday .. 7 = Saturday; empty for another number.
std::string_view weekdayName(int weekday);

/// The Arabic name of Hijri month 1..12; empty for another number.
std::string_view hijriMonthName(int month);

} // namespace zelvan
