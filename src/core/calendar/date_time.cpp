/*
 * Converts between the day-count DateTime and calendar fields, going through day numbers counted
 * from 1970-01-01 and shifted by the offset of 30 December 1899; the time of day is the fraction,
 * handled in milliseconds. civil, weekday and the text formatters all first round through split,
 * so a value a hair below midnight reads as the next day's 00:00:00.000. The factory functions
 * check their fields and throw std::invalid_argument.
 */
#include "core/calendar/date_time.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace zelvan {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    // Counts years from March so the leap day ends the year; January and February belong to the
    // previous year.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int &year, int &month, int &day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// Days from 1970-01-01 back to 30 December 1899, a negative number; subtracting it turns a day
// number into days since the DateTime epoch, so 1970-01-01 becomes 25569.
constexpr long long kEpochFromUnix = daysFromCivil(1899, 12, 30);

std::string twoDigits(int v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view token)
{
    // Callers only pass a position inside the text; a token running past the end cannot match.
    if (text.size() - at < token.size())
        return false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        char c = text[at + i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        char t = token[i];
        if (t >= 'a' && t <= 'z')
            t = static_cast<char>(t - 'a' + 'A');
        if (c != t)
            return false;
    }
    return true;
}

// Whole days and milliseconds of the day, after rounding to the nearest millisecond.
void split(double value, long long &days, long long &ms)
{
    // Truncation toward zero keeps the sign on the day part, and the fraction is taken as a
    // positive time since midnight, matching the negative encoding.
    double whole = std::trunc(value);
    double frac = std::fabs(value - whole);
    ms = std::llround(frac * kMillisecondsPerDay);
    days = static_cast<long long>(whole);
    // Rounding can reach a full day: 0.99999999999 gives 86400000 ms, so the day moves one further
    // from zero and the time becomes 00:00:00.000.
    if (ms >= 86400000LL) {
        ms -= 86400000LL;
        days += value < 0 ? -1 : 1;
    }
}

} // namespace

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool isValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month);
}

DateTime DateTime::fromDate(int year, int month, int day)
{
    if (!isValidDate(year, month, day))
        throw std::invalid_argument("not a valid date");
    // 1 January 1900 gives 2.0, two days after the epoch.
    return DateTime(static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month),
                                                      static_cast<unsigned>(day)) -
                                        kEpochFromUnix));
}

DateTime DateTime::fromTime(int hour, int minute, int second, int millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        throw std::invalid_argument("not a valid time of day");
    const long long ms = ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
    return DateTime(static_cast<double>(ms) / kMillisecondsPerDay);
}

DateTime DateTime::fromCivil(const CivilDateTime &c)
{
    const double date = fromDate(c.year, c.month, c.day).value();
    const double time = fromTime(c.hour, c.minute, c.second, c.millisecond).value();
    // Before the epoch the time is subtracted so the fraction still counts forward from midnight:
    // 29 December 1899 is -1, and 06:00 (0.25) makes -1.25.
    return DateTime(date >= 0 ? date + time : date - time);
}

DateTime DateTime::date() const
{
    return DateTime(std::trunc(m_days));
}

DateTime DateTime::timeOfDay() const
{
    // fabs undoes the negative encoding: -1.25 gives 0.25, i.e. 06:00.
    return DateTime(std::fabs(m_days - std::trunc(m_days)));
}

CivilDateTime DateTime::civil() const
{
    long long days = 0;
    long long ms = 0;
    split(m_days, days, ms);
    CivilDateTime c;
    civilFromDays(days + kEpochFromUnix, c.year, c.month, c.day);
    c.hour = static_cast<int>(ms / 3600000LL);
    c.minute = static_cast<int>(ms / 60000LL % 60);
    c.second = static_cast<int>(ms / 1000LL % 60);
    c.millisecond = static_cast<int>(ms % 1000);
    return c;
}

int DateTime::weekday() const
{
    long long days = 0;
    long long ms = 0;
    split(m_days, days, ms);
    // 30 December 1899 was a Saturday (7).
    long long w = (days + 6) % 7;
    if (w < 0)
        w += 7;
    return static_cast<int>(w) + 1;
}

std::string DateTime::format(std::string_view pattern) const
{
    const CivilDateTime c = civil();
    // The 12-hour clock applies to every hh in the pattern when it contains AM/PM in all capitals
    // or all small letters.
    const bool twelveHour = pattern.find("AM/PM") != std::string_view::npos ||
                            pattern.find("am/pm") != std::string_view::npos;
    std::string out;
    // Set after an hour token and cleared by date, minute and second tokens; literal characters
    // such as ':' leave it alone, so "hh:mm" prints minutes.
    bool afterHour = false;
    std::size_t i = 0;
    // At each position the tokens are tried in this order, yyyy first, ignoring case, so "MM" and
    // "mm" behave alike.
    while (i < pattern.size()) {
        if (startsWithIgnoringCase(pattern, i, "yyyy")) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%04d", c.year);
            out += buf;
            i += 4;
            afterHour = false;
        } else if (startsWithIgnoringCase(pattern, i, "AM/PM")) {
            out += c.hour < 12 ? "AM" : "PM";
            i += 5;
        } else if (startsWithIgnoringCase(pattern, i, "mm")) {
            out += twoDigits(afterHour ? c.minute : c.month);
            i += 2;
            afterHour = false;
        } else if (startsWithIgnoringCase(pattern, i, "dd")) {
            out += twoDigits(c.day);
            i += 2;
            afterHour = false;
        } else if (startsWithIgnoringCase(pattern, i, "hh")) {
            int h = c.hour;
            if (twelveHour) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += twoDigits(h);
            i += 2;
            afterHour = true;
        } else if (startsWithIgnoringCase(pattern, i, "nn")) {
            out += twoDigits(c.minute);
            i += 2;
            afterHour = false;
        } else if (startsWithIgnoringCase(pattern, i, "ss")) {
            out += twoDigits(c.second);
            i += 2;
            afterHour = false;
        } else {
            out += pattern[i];
            ++i;
        }
    }
    return out;
}

std::string DateTime::clockText() const
{
    const CivilDateTime c = civil();
    return twoDigits(c.hour) + ":" + twoDigits(c.minute) + ":" + twoDigits(c.second);
}

std::string DateTime::dayKey() const
{
    const CivilDateTime c = civil();
    // Day first: 5 March gives "05/03".
    return twoDigits(c.day) + "/" + twoDigits(c.month);
}

int DateTime::monthDay() const
{
    const CivilDateTime c = civil();
    // 14 March gives 314, so month-days compare in calendar order within a year.
    return c.month * 100 + c.day;
}

} // namespace zelvan
