#pragma once

// The settings zelvan-times takes from the desktop program's settings file, read only.

#include "core/calendar/clock_display.h"
#include "core/calendar/summer_time.h"
#include "core/store/city_catalogue.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zelvan::times {

struct TimesSettings {
    /// The stored city name, cut to 12 characters; shown as it is even when it is not in the
    /// catalogue (the times are then Benghazi's, as in the desktop program).
    std::string cityName;
    SummerWindow summer;
    /// -5..5; a value outside that range or not a number counts as 0.
    std::int8_t hijriCorrection = 0;
    ClockMode clockMode = ClockMode::TwelveHour;
    /// The Gregorian date of 1 Ramadan as the three texts of the settings.
    std::string ramadanDay, ramadanMonth, ramadanYear;
};

/// Reads the settings file without changing it; a missing file or key reads as its default.
/// Throws std::runtime_error when the file exists and cannot be read.
TimesSettings readTimesSettings(const std::filesystem::path &settingsFile);

/// The city a table is read for and the name shown with it.
struct CityChoice {
    std::string shownName;
    const CityEntry *city;
};

/// The city of the settings: the catalogue entry of the stored name, or Benghazi's table
/// under the stored name when it is not in the catalogue.
CityChoice cityOfSettings(const TimesSettings &settings);

/// The city of the command line: an Arabic name of the catalogue or a table name (letter case
/// ignored). Throws UsageError for any other text.
CityChoice cityOfCommandLine(std::string_view typed);

} // namespace zelvan::times
