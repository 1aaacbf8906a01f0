#include "prayer_method.h"

#include "sun.h"

#include <cmath>
#include <stdexcept>

namespace zelvan::data {

namespace {

constexpr int kIterations = 6;

// The hour angle, in degrees, at which the sun's centre stands at `altitude`.
double hourAngleAtAltitude(double altitude, double latitude, double declination)
{
    const double c
        = (std::sin(rad(altitude)) - std::sin(rad(latitude)) * std::sin(rad(declination)))
        / (std::cos(rad(latitude)) * std::cos(rad(declination)));
    if (c < -1.0 || c > 1.0)
        throw std::runtime_error("the sun does not reach that altitude on this day");
    return deg(std::acos(c));
}

// Refines the time (hours UT after jd0) at which the sun's hour angle equals what
// `target` gives for the sun's position at that time. The hour angle grows by
// about 15 degrees an hour; a few rounds settle it well below a second.
template <typename Target>
double solve(double jd0, double longitude, double hoursGuess, Target target)
{
    double hours = hoursGuess;
    for (int i = 0; i < kIterations; ++i) {
        const double jd = jd0 + hours / 24.0;
        double diff = target(jd) - hourAngle(jd, longitude);
        diff = std::remainder(diff, 360.0);
        hours += diff / 15.0;
    }
    return hours;
}

int roundUp(double minutes)
{
    // A hair's tolerance so that an event exactly on a minute stays on it.
    return static_cast<int>(std::ceil(minutes - 1e-6));
}

int roundDown(double minutes)
{
    return static_cast<int>(std::floor(minutes + 1e-6));
}

} // namespace

SolarEvents solarEvents(int year, int month, int day, double latitude, double longitude)
{
    const double jd0 = julianDay(year, month, day);
    const double noonGuess = 12.0 - longitude / 15.0;

    const double transit = solve(jd0, longitude, noonGuess, [](double) { return 0.0; });

    auto altitudeEvent = [&](double altitude, bool evening) {
        return solve(jd0, longitude, noonGuess + (evening ? 6.0 : -6.0), [&](double jd) {
            const double h = hourAngleAtAltitude(altitude, latitude, sunAt(jd).declination);
            return evening ? h : -h;
        });
    };
    const double fajr = altitudeEvent(-kFajrDepression, false);
    const double sunrise = altitudeEvent(kHorizonAltitude, false);
    const double sunset = altitudeEvent(kHorizonAltitude, true);
    const double isha = altitudeEvent(-kIshaDepression, true);
    // The noon shadow is the one cast at transit; the sun's altitude that makes the
    // shadow that much longer is then reached with the sun's position of that moment.
    const double noonDeclination = sunAt(jd0 + transit / 24.0).declination;
    const double asrAltitude = deg(
        std::atan(1.0 / (kAsrShadowFactor + std::tan(rad(std::fabs(latitude - noonDeclination))))));
    const double asr = solve(jd0, longitude, noonGuess + 3.5, [&](double jd) {
        return hourAngleAtAltitude(asrAltitude, latitude, sunAt(jd).declination);
    });

    auto local = [](double hoursUt) { return (hoursUt + kClockOffsetHours) * 60.0; };
    return {local(fajr), local(sunrise), local(transit), local(asr), local(sunset), local(isha)};
}

DayMinutes dayMinutes(const SolarEvents &e)
{
    DayMinutes m {};
    m.fajer = roundUp(e.fajr);
    m.emsak = m.fajer - kImsakBeforeFajrMinutes;
    m.sherook = roundDown(e.sunrise);
    m.dahor = roundUp(e.transit + kDhuhrAfterTransitMinutes);
    m.aser = roundUp(e.asr);
    m.keroob = roundUp(e.sunset);
    m.makrib = roundUp(e.sunset + kMaghribAfterSunsetMinutes);
    m.esha = roundUp(e.isha);
    return m;
}

} // namespace zelvan::data
