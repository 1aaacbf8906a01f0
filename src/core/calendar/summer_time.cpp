#include "core/calendar/summer_time.h"

#include "core/text/ascii.h"

#include <charconv>

namespace zelvan {

namespace {

// A decimal number in lo..hi, or the fallback. Leading zeros are allowed ("05").
int decimalInRange(std::string_view text, int lo, int hi, int fallback)
{
    text = trimBlanks(text);
    if (text.empty() || text.size() > 9)
        return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        return fallback;
    return value;
}

} // namespace

SummerWindow::SummerWindow() = default;

SummerWindow::SummerWindow(std::string_view sumOn, std::string_view startDay,
    std::string_view startMonth, std::string_view endDay, std::string_view endMonth)
    : m_on(sumOn == "1")
    , m_startDay(decimalInRange(startDay, 1, 31, 14))
    , m_startMonth(decimalInRange(startMonth, 1, 12, 3))
    , m_endDay(decimalInRange(endDay, 1, 31, 10))
    , m_endMonth(decimalInRange(endMonth, 1, 12, 11))
{
}

bool IsOutsideSummerWindow(DateTime date, const SummerWindow &window)
{
    const int day = date.monthDay();
    return day < window.startNumber() || day > window.endNumber();
}

DateTime OneHourEarlier(DateTime time)
{
    double shifted = time.value() - 1.0 / 24.0;
    if (time.value() >= 0.0 && shifted < 0.0) {
        // Wrap to the same clock time of the day before; a result that rounds to
        // midnight stays midnight rather than becoming the next whole day.
        shifted += 1.0;
        if (shifted * kMillisecondsPerDay > kMillisecondsPerDay - 0.5)
            shifted = 0.0;
    }
    return DateTime(shifted);
}

void ApplySummerShift(std::span<DateTime> times, DateTime today, const SummerWindow &window)
{
    if (!window.on() || !IsOutsideSummerWindow(today, window))
        return;
    for (DateTime &t : times)
        t = OneHourEarlier(t);
}

} // namespace zelvan
