/*
 * Times two calendar routines a call at a time: converting a changing Gregorian date to a Hijri
 * date, and wording a remaining span of hours and minutes.
 */
#include "core/calendar/durations.h"
#include "core/calendar/hijri.h"

#include <benchmark/benchmark.h>

static void GregorianToHijri(benchmark::State &state)
{
    int offset = 0;
    for (auto _ : state) {
        // Days stay within 1 to 28, so the date is valid in every month; offset 13 gives
        // 14/2/2003.
        std::uint16_t d = static_cast<std::uint16_t>(1 + offset % 28);
        std::uint16_t m = static_cast<std::uint16_t>(1 + offset % 12);
        std::uint16_t y = static_cast<std::uint16_t>(1990 + offset % 60);
        zelvan::THijriDate h;
        zelvan::GregorianToHijri(d, m, y, h);
        benchmark::DoNotOptimize(h);
        ++offset;
    }
}
BENCHMARK(GregorianToHijri);

static void DescribeRemaining(benchmark::State &state)
{
    zelvan::DurationWordings wordings;
    int minutes = 0;
    for (auto _ : state) {
        // Hours cycle through 0 to 13; minutes 125 gives 2 hours and 5 minutes.
        benchmark::DoNotOptimize(wordings.DescribeRemaining(minutes / 60 % 14, minutes % 60));
        ++minutes;
    }
}
BENCHMARK(DescribeRemaining);
