#pragma once

// The names zelvan-times prints beside dates and times.

#include "core/calendar/calendar_names.h"

#include <array>
#include <string>
#include <string_view>

namespace zelvan::times {

/// One of the six times of a day: its key in JSON output and its Arabic name.
struct TimeName {
    std::string_view key;
    std::string_view name;
};

inline constexpr TimeName kImsak {"imsak", "الإمساك"};
inline constexpr TimeName kFajr {"fajr", "الفجر"};
inline constexpr TimeName kSunrise {"sunrise", "الشروق"};
inline constexpr TimeName kDhuhr {"dhuhr", "الظهر"};
inline constexpr TimeName kAsr {"asr", "العصر"};
inline constexpr TimeName kMaghrib {"maghrib", "المغرب"};
inline constexpr TimeName kIsha {"isha", "العشاء"};

/// The five prayers whose athan the indicator names.
inline constexpr std::array<TimeName, 5> kPrayers {kFajr, kDhuhr, kAsr, kMaghrib, kIsha};

/// The prayer whose Arabic name is `name` (blanks at the ends ignored); nullptr for none.
const TimeName *prayerNamed(std::string_view name);

// The weekday and Hijri month names are the windows' own.
using zelvan::hijriMonthName;
using zelvan::weekdayName;

/// The text followed by blanks up to `width` characters (never cut).
std::string padded(std::string_view utf8, std::size_t width);

/// The text without blanks at either end.
std::string trimmed(std::string_view text);

} // namespace zelvan::times
