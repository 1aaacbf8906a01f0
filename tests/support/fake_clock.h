#pragma once

#include "core/ports.h"

namespace zelvan::test {

/// A clock that stands still until it is set or advanced.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start = DateTime::fromDate(2026, 1, 1)) : m_now(start) {}
    DateTime now() const override { return m_now; }
    void set(DateTime t) { m_now = t; }
    void set(int year, int month, int day, int hour, int minute, int second, int ms = 0)
    {
        m_now = DateTime::fromCivil({year, month, day, hour, minute, second, ms});
    }
    void advanceSeconds(double seconds) { m_now = m_now + seconds * kOneSecond; }
    void advanceSecond() { advanceSeconds(1); }

private:
    DateTime m_now;
};

} // namespace zelvan::test
