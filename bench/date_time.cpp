/*
 * Times the clock text of a moment moved on by one second each call, so the text keeps changing.
 */
#include "core/calendar/date_time.h"

#include <benchmark/benchmark.h>

static void ClockText(benchmark::State &state)
{
    zelvan::DateTime t = zelvan::DateTime::fromCivil({2026, 12, 13, 12, 29, 59, 0});
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.clockText());
        t = t + zelvan::kOneSecond;
    }
}
BENCHMARK(ClockText);
