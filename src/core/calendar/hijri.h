#pragma once

#include "core/calendar/date_time.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zelvan {

/// A date of the arithmetical (tabular) Islamic calendar, with the Julian day number of the
/// Gregorian date it came from.
struct THijriDate {
    std::int32_t Day = 0;
    std::int32_t Month = 0;
    std::int32_t Year = 0;
    std::int32_t JulianDay = 0;
    /// Weekday in Latin transliteration ("Al-Ithnayn" .. "Al-Ahad").
    std::string DayName;
};

/// Truncation toward zero that also lifts a value lying within 1e-7 below an integer to that
/// integer. Every division of the conversion passes through it.
std::int32_t HijriIntPart(double x);

/// Sets `text` to the weekday name of index 0 (Monday) .. 6 (Sunday); any other index leaves
/// `text` unchanged.
void HijriDayName(int index, std::string &text);

/// Converts the Gregorian date held in day, month and year (the Julian calendar up to
/// 4 October 1582) to the tabular Islamic calendar: overwrites the three values with the
/// Hijri day, month and year and fills every field of `result`.
void GregorianToHijri(
    std::uint16_t &day, std::uint16_t &month, std::uint16_t &year, THijriDate &result);

/// What the main window shows as the Hijri date.
struct HijriDateDisplay {
    /// year/mm/dd, e.g. "1430/09/01".
    std::string label;
    /// Month picture 1..12 (Muharram .. Dhu al-Hijjah); 0 keeps the picture shown before.
    int monthPicture = 0;
};

/// The Hijri date of `today` plus `correction` whole days (+1 shows tomorrow's Hijri date).
/// Empty when the date cannot be converted: the label and picture then keep what they showed.
std::optional<HijriDateDisplay> ShowHijriDate(DateTime today, std::int8_t correction);

} // namespace zelvan
