#pragma once

namespace zelvan::data {

// The method of the Egyptian General Authority of Survey, as used in Libya.
inline constexpr double kFajrDepression = 19.5; // sun's centre below the horizon, degrees
inline constexpr double kIshaDepression = 17.5;
inline constexpr double kAsrShadowFactor = 1.0; // shadow = length x factor + noon shadow
// Sunrise and sunset: upper limb on the horizon with standard refraction, no elevation.
inline constexpr double kHorizonAltitude = -0.833;
// The clock of the tables: UTC+2 all year.
inline constexpr double kClockOffsetHours = 2.0;
// Conventions of the published Libyan timetables.
inline constexpr int kDhuhrAfterTransitMinutes = 1;
inline constexpr int kMaghribAfterSunsetMinutes = 0;
inline constexpr int kImsakBeforeFajrMinutes = 10;

/// The exact (unrounded) events of one day, in minutes after midnight of the table clock.
struct SolarEvents {
    double fajr, sunrise, transit, asr, sunset, isha;
};

/// One day's row of times, whole minutes after midnight of the table clock.
/// Prayer starts and sunset are rounded up (an athan is never early), sunrise down.
struct DayMinutes {
    int emsak, fajer, sherook, dahor, aser, keroob, makrib, esha;
};

SolarEvents solarEvents(int year, int month, int day, double latitude, double longitude);
DayMinutes dayMinutes(const SolarEvents &events);

} // namespace zelvan::data
