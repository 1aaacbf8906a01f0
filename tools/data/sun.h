#pragma once

namespace zelvan::data {

inline constexpr double kPi = 3.14159265358979323846;

/// Degrees to radians and back.
inline double rad(double deg)
{
    return deg * kPi / 180.0;
}
inline double deg(double rad)
{
    return rad * 180.0 / kPi;
}

/// The sun's apparent position at one instant, from the solar theory of Meeus
/// (Astronomical Algorithms, 2nd ed., ch. 25, with the nutation in longitude and
/// obliquity of ch. 22 in its short form and apparent sidereal time of ch. 12).
/// Accurate to about 0.01 degree, a second or two of time for rising and setting.
struct SunPosition {
    double declination; // degrees
    double rightAscension; // degrees, 0..360
    double siderealTime; // apparent sidereal time at Greenwich, degrees, 0..360
};

/// Julian day of 0h UT on a date of the Gregorian calendar.
double julianDay(int year, int month, int day);

/// The sun's position at the Julian day `jdUt` (Universal Time).
SunPosition sunAt(double jdUt);

/// The sun's local hour angle at `jdUt` for an observer at `longitude` degrees east,
/// in degrees from -180 to 180 (negative before transit).
double hourAngle(double jdUt, double longitude);

} // namespace zelvan::data
