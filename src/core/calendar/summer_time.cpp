#include "core/calendar/summer_time.h"

#include "core/settings/settings_keys.h"
#include "core/text/numbers.h"

namespace zelvan {

namespace {

// A whole number in lo..hi, or the fallback. Leading zeros are allowed ("05").
int decimalInRange(std::string_view text, int lo, int hi, int fallback)
{
    const std::optional<std::int32_t> value = parseInteger(text);
    return value && *value >= lo && *value <= hi ? *value : fallback;
}

// The start-up default of a day or month key, as the settings keys state it.
int defaultOf(const SettingKey &key)
{
    return parseInteger(key.defaultText).value_or(0);
}

} // namespace

SummerWindow::SummerWindow()
    : SummerWindow(keys::SummerSumOn.defaultText, keys::SummerStartDay.defaultText,
        keys::SummerStartMonth.defaultText, keys::SummerEndDay.defaultText,
        keys::SummerEndMonth.defaultText)
{
}

SummerWindow::SummerWindow(std::string_view sumOn, std::string_view startDay,
    std::string_view startMonth, std::string_view endDay, std::string_view endMonth)
    : m_on(sumOn == "1")
    , m_startDay(decimalInRange(startDay, 1, 31, defaultOf(keys::SummerStartDay)))
    , m_startMonth(decimalInRange(startMonth, 1, 12, defaultOf(keys::SummerStartMonth)))
    , m_endDay(decimalInRange(endDay, 1, 31, defaultOf(keys::SummerEndDay)))
    , m_endMonth(decimalInRange(endMonth, 1, 12, defaultOf(keys::SummerEndMonth)))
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
