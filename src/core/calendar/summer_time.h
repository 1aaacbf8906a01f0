#pragma once

#include "core/calendar/date_time.h"

#include <concepts>
#include <span>
#include <string_view>

namespace zelvan {

/// The user's summer-time window: on the days from its first to its last day (both
/// included) the stored times apply as they are; outside it, when summer time is on,
/// every time is used one hour earlier. Built afresh from the five texts of section
/// `Summer` at every refresh.
class SummerWindow {
public:
    /// The start-up defaults of section `Summer`: off, 14 March to 10 November.
    SummerWindow();
    /// Summer time is on only when `sumOn` is exactly "1". A day or month text that is not
    /// a decimal number, or lies outside 1..31 (days) or 1..12 (months), counts as that
    /// key's start-up default, so every refresh has a window.
    SummerWindow(std::string_view sumOn, std::string_view startDay, std::string_view startMonth,
        std::string_view endDay, std::string_view endMonth);

    bool on() const { return m_on; }
    int startDay() const { return m_startDay; }
    int startMonth() const { return m_startMonth; }
    int endDay() const { return m_endDay; }
    int endMonth() const { return m_endMonth; }
    /// Month-day numbers (100 x month + day) of the first and the last day.
    int startNumber() const { return m_startMonth * 100 + m_startDay; }
    int endNumber() const { return m_endMonth * 100 + m_endDay; }

private:
    bool m_on;
    int m_startDay;
    int m_startMonth;
    int m_endDay;
    int m_endMonth;
};

/// True when the date's month-day number lies before the window's first day or after its
/// last day. The window's own first and last days are inside it.
bool IsOutsideSummerWindow(DateTime date, const SummerWindow &window);

/// A stored time one hour earlier. A time of day before 01:00 becomes the same clock time
/// late on the previous day, kept as a time of day (00:30 gives 23:30), never negative.
DateTime OneHourEarlier(DateTime time);

/// When summer time is on and `today` lies outside the window, moves every time one hour
/// earlier in place; otherwise leaves them as they are. Call it once on freshly loaded
/// times, never on times already shifted.
void ApplySummerShift(std::span<DateTime> times, DateTime today, const SummerWindow &window);

/// Today's six times held as named fields (`Fajer`, `Sherook`, `Dahor`, `Aser`, `Makrib`,
/// `Esha`).
template <class T>
concept SixPrayerTimes = requires(T t)
{
    {
        t.Fajer
        } -> std::convertible_to<DateTime>;
    {
        t.Sherook
        } -> std::convertible_to<DateTime>;
    {
        t.Dahor
        } -> std::convertible_to<DateTime>;
    {
        t.Aser
        } -> std::convertible_to<DateTime>;
    {
        t.Makrib
        } -> std::convertible_to<DateTime>;
    {
        t.Esha
        } -> std::convertible_to<DateTime>;
};

template <SixPrayerTimes T>
void ApplySummerShift(T &times, DateTime today, const SummerWindow &window)
{
    if (!window.on() || !IsOutsideSummerWindow(today, window))
        return;
    for (DateTime *t :
        {&times.Fajer, &times.Sherook, &times.Dahor, &times.Aser, &times.Makrib, &times.Esha})
        *t = OneHourEarlier(*t);
}

} // namespace zelvan
