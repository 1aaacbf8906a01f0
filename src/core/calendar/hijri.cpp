/*
 * Converts a Gregorian date to the tabular Islamic calendar by integer arithmetic: the date
 * becomes a Julian day number, which is then broken down into Hijri year, month and day. Every
 * division goes through HijriIntPart so floating-point quotients truncate the same way.
 * ShowHijriDate wraps this for the main window, applying the day correction and turning any
 * failure into an empty result.
 */
#include "core/calendar/hijri.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace zelvan {

namespace {

// IP(a / b): the quotient in floating point, then truncated.
std::int32_t ip(double a, double b)
{
    return HijriIntPart(a / b);
}

std::int32_t julianDayNumber(std::int32_t d, std::int32_t m, std::int32_t y)
{
    // Dates from 15 October 1582 on use the Gregorian formula; earlier ones the Julian-calendar
    // formula.
    const bool gregorian = y > 1582 || (y == 1582 && m > 10) || (y == 1582 && m == 10 && d > 14);
    if (gregorian) {
        const std::int32_t a = ip(m - 14, 12);
        return ip(1461.0 * (y + 4800 + a), 4) + ip(367.0 * (m - 2 - 12 * a), 12)
            - ip(3.0 * ip(y + 4900 + a, 100), 4) + d - 32075;
    }
    return 367 * y - ip(7.0 * (y + 5001 + ip(m - 9, 7)), 4) + ip(275.0 * m, 9) + d + 1729777;
}

} // namespace

std::int32_t HijriIntPart(double x)
{
    // Negative values round toward zero: -2.5 gives ceil(-2.5000001) = -2; a positive 2.99999999
    // gives floor(3.00000009) = 3.
    if (x < -0.0000001)
        return static_cast<std::int32_t>(std::ceil(x - 0.0000001));
    return static_cast<std::int32_t>(std::floor(x + 0.0000001));
}

void HijriDayName(int index, std::string &text)
{
    static const char *const names[] = {
        "Al-Ithnayn", "Ath-Thalatha", "Al-Arba`a", "Al-Khamis", "Al-Jum`a", "As-Sabt", "Al-Ahad"};
    if (index >= 0 && index <= 6)
        text = names[index];
}

void GregorianToHijri(
    std::uint16_t &day, std::uint16_t &month, std::uint16_t &year, THijriDate &result)
{
    const std::int32_t jd = julianDayNumber(day, month, year);
    const std::int32_t n = ip(jd - 1937809, 10631);
    std::int32_t l = jd - 10631 * n - 1937454;
    const std::int32_t j
        = ip(10985 - l, 5316) * ip(50.0 * l, 17719) + ip(l, 5670) * ip(43.0 * l, 15238);
    l = l - ip(30 - j, 15) * ip(17719.0 * j, 50) - ip(j, 16) * ip(15238.0 * j, 43) + 29;
    const std::int32_t hMonth = ip(24.0 * l, 709);
    const std::int32_t hDay = l - ip(709.0 * hMonth, 24);
    const std::int32_t hYear = 30 * n + j - 30;

    day = static_cast<std::uint16_t>(hDay);
    month = static_cast<std::uint16_t>(hMonth);
    year = static_cast<std::uint16_t>(hYear);
    result.Day = hDay;
    result.Month = hMonth;
    result.Year = hYear;
    result.JulianDay = jd;
    // The Julian day number mod 7 is 0 on a Monday, matching the name table's order.
    HijriDayName(jd % 7, result.DayName);
}

std::optional<HijriDateDisplay> ShowHijriDate(DateTime today, std::int8_t correction)
{
    try {
        const CivilDateTime c = (today.date() + correction).civil();
        // Guards the uint16 casts below: a correction can push the date outside years 1..9999.
        if (!isValidDate(c.year, c.month, c.day))
            return std::nullopt;
        auto d = static_cast<std::uint16_t>(c.day);
        auto m = static_cast<std::uint16_t>(c.month);
        auto y = static_cast<std::uint16_t>(c.year);
        THijriDate hijri;
        GregorianToHijri(d, m, y, hijri);

        HijriDateDisplay shown;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%d/%02d/%02d", hijri.Year, hijri.Month, hijri.Day);
        shown.label = buf;
        // A month outside 1..12 leaves monthPicture 0, so the window keeps its old picture.
        if (hijri.Month >= 1 && hijri.Month <= 12)
            shown.monthPicture = hijri.Month;
        return shown;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace zelvan
