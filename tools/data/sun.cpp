/*
 * Turns a Gregorian date into a Julian day and a Julian day in Universal Time into the sun's
 * apparent position, with no shared state between calls. sunAt works in Terrestrial Time for the
 * solar longitude and obliquity, shifted from UT by a fixed ΔT, but takes sidereal time from UT
 * itself. hourAngle combines that sidereal time, the right ascension and the observer's longitude
 * into the hour angle.
 */
#include "sun.h"

#include <cmath>

namespace zelvan::data {

namespace {

// Terrestrial Time minus Universal Time around the year 2000, in seconds.
constexpr double kDeltaTSeconds = 63.8;

// std::fmod keeps the sign of its argument, so a negative remainder is lifted into 0..360: -30
// gives 330.
double wrap360(double a)
{
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

} // namespace

// Months 1 and 2 count as months 13 and 14 of the year before, and b is the Gregorian century
// correction. For 2000-01-01: year 1999, month 13, a = 19, b = -13, giving 2452653 + 428 + 1 - 13
// - 1524.5 = 2451544.5.
double julianDay(int year, int month, int day)
{
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b
        - 1524.5;
}

SunPosition sunAt(double jdUt)
{
    // ΔT is added only for the solar theory below; the sidereal time at the end still uses jdUt.
    const double jdTt = jdUt + kDeltaTSeconds / 86400.0;
    const double t = (jdTt - 2451545.0) / 36525.0;

    const double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double m = 357.52911 + t * (35999.05029 - t * 0.0001537);
    const double c = (1.914602 - t * (0.004817 + t * 0.000014)) * std::sin(rad(m))
        + (0.019993 - t * 0.000101) * std::sin(rad(2 * m)) + 0.000289 * std::sin(rad(3 * m));
    const double trueLongitude = l0 + c;

    // Nutation and aberration, short form.
    const double omega = 125.04452 - 1934.136261 * t;
    const double lSun = 280.4665 + 36000.7698 * t;
    const double lMoon = 218.3165 + 481267.8813 * t;
    const double nutLongitude
        = (-17.20 * std::sin(rad(omega)) - 1.32 * std::sin(rad(2 * lSun))
              - 0.23 * std::sin(rad(2 * lMoon)) + 0.21 * std::sin(rad(2 * omega)))
        / 3600.0;
    const double nutObliquity
        = (9.20 * std::cos(rad(omega)) + 0.57 * std::cos(rad(2 * lSun))
              + 0.10 * std::cos(rad(2 * lMoon)) - 0.09 * std::cos(rad(2 * omega)))
        / 3600.0;
    const double aberration = -20.4898 / 3600.0;
    const double lambda = trueLongitude + nutLongitude + aberration;

    const double meanObliquity
        = 23.0 + (26.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = meanObliquity + nutObliquity;

    SunPosition p {};
    p.declination = deg(std::asin(std::sin(rad(obliquity)) * std::sin(rad(lambda))));
    p.rightAscension = wrap360(
        deg(std::atan2(std::cos(rad(obliquity)) * std::sin(rad(lambda)), std::cos(rad(lambda)))));

    const double d = jdUt - 2451545.0;
    const double tu = d / 36525.0;
    const double meanSidereal
        = 280.46061837 + 360.98564736629 * d + tu * tu * (0.000387933 - tu / 38710000.0);
    p.siderealTime = wrap360(meanSidereal + nutLongitude * std::cos(rad(obliquity)));
    return p;
}

double hourAngle(double jdUt, double longitude)
{
    const SunPosition p = sunAt(jdUt);
    double h = wrap360(p.siderealTime + longitude - p.rightAscension);
    // Folds 0..360 into -180..180, so 350 becomes -10, a point before transit.
    if (h > 180.0)
        h -= 360.0;
    return h;
}

} // namespace zelvan::data
