#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace zelvan {

/// A calendar date and a time of day broken into fields.
struct CivilDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// A point in time as the program's rules use it: days since 30 December 1899,
/// the fraction the time of day. A time of day alone has a whole-day part of 0.
/// Negative values count days before the epoch; their fraction still runs forward
/// from midnight (-1.25 is 29 December 1899, 06:00).
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(double days) : m_days(days) {}

    /// The date at midnight. Throws std::invalid_argument for a day that does not exist.
    static DateTime fromDate(int year, int month, int day);
    /// A time of day (whole-day part 0). Throws std::invalid_argument when out of range.
    static DateTime fromTime(int hour, int minute, int second = 0, int millisecond = 0);
    static DateTime fromCivil(const CivilDateTime &c);

    constexpr double value() const { return m_days; }
    /// The date part (midnight of the same day).
    DateTime date() const;
    /// The time-of-day part, whole-day part 0.
    DateTime timeOfDay() const;

    /// The fields, after rounding to the nearest millisecond.
    CivilDateTime civil() const;
    /// 1 = Sunday .. 7 = Saturday.
    int weekday() const;

    /// Formats with the pattern letters yyyy, mm/MM, dd, hh, nn, ss and AM/PM;
    /// "mm" right after an hour means minutes; other characters are copied.
    std::string format(std::string_view pattern) const;
    /// "hh:nn:ss" on the 24-hour clock after rounding to the nearest millisecond.
    std::string clockText() const;
    /// "dd/mm", the key of a day in the prayer-time tables.
    std::string dayKey() const;
    /// 100 x month + day.
    int monthDay() const;

    friend constexpr DateTime operator+(DateTime a, double days) { return DateTime(a.m_days + days); }
    friend constexpr DateTime operator-(DateTime a, double days) { return DateTime(a.m_days - days); }
    friend constexpr double operator-(DateTime a, DateTime b) { return a.m_days - b.m_days; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) = default;

private:
    double m_days = 0.0;
};

/// Whether the year is a leap year of the Gregorian calendar.
bool isLeapYear(int year);
/// Days in the month of the Gregorian calendar (0 for a month outside 1..12).
int daysInMonth(int year, int month);
/// Whether year/month/day is a real date.
bool isValidDate(int year, int month, int day);

inline constexpr double kOneMinute = 1.0 / 1440.0;
inline constexpr double kOneSecond = 1.0 / 86400.0;
inline constexpr double kMillisecondsPerDay = 86400000.0;

} // namespace zelvan
