#include "core/scheduler/scheduler.h"

#include <cmath>

namespace zelvan {

namespace {

// Whole seconds since the epoch of DateTime, after rounding to the nearest millisecond, so
// that a tick a hair before a whole second counts as that second, as its clock text does.
long long wholeSecond(DateTime t)
{
    const long long ms = std::llround(t.value() * kMillisecondsPerDay);
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

DateTime secondAsDateTime(long long second)
{
    return DateTime(static_cast<double>(second) / 86400.0);
}

} // namespace

void SecondPacer::tick(DateTime now, const std::function<void(DateTime)> &process)
{
    const long long current = wholeSecond(now);
    long long first = current;
    if (m_lastSecond >= 0) {
        // This second was handled by an earlier tick, or the clock was stepped back a little
        // (a time synchronisation): wait until it passes the last second processed, so that
        // no second, and no athan, comes twice.
        if (current <= m_lastSecond && m_lastSecond - current <= kMaxStepBack)
            return;
        if (current > m_lastSecond && current - m_lastSecond - 1 <= kMaxCatchUp)
            first = m_lastSecond + 1;
    }

    for (long long second = first; second <= current; ++second) {
        // Marked before it runs: a second whose processing fails is not processed again.
        m_lastSecond = second;
        process(secondAsDateTime(second));
    }
}

} // namespace zelvan
