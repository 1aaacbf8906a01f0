#pragma once

// The Hijri date of a Gregorian date as the main window shows it, with its numbers.

#include "core/calendar/date_time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvan::times {

struct HijriShown {
    std::string label; // year/mm/dd, as the main window's label
    int year = 0;
    int month = 0;
    int day = 0;
    std::string_view monthName;
};

/// The Hijri date of `date` plus `correction` whole days; nothing for a day before the
/// Hijri calendar begins.
std::optional<HijriShown> hijriOf(DateTime date, std::int8_t correction);

} // namespace zelvan::times
