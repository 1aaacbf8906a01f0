#include "platform/system_clock.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zelvan::test {
namespace {

// Runs with a time zone of its own (POSIX form, no time-zone data needed), then puts
// back the one that was set.
class ZoneGuard {
public:
    explicit ZoneGuard(const char *zone)
    {
        if (const char *old = std::getenv("TZ"))
            m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneGuard()
    {
        if (m_old)
            ::setenv("TZ", m_old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ZoneGuard(const ZoneGuard &) = delete;
    ZoneGuard &operator=(const ZoneGuard &) = delete;

private:
    std::optional<std::string> m_old;
};

DateTime fromQt(const QDateTime &t)
{
    return DateTime::fromCivil({t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
        t.time().minute(), t.time().second(), t.time().msec()});
}

TEST(SystemClock, GivesLocalWallClockTimeToTheMillisecond)
{
    // Five hours and a half ahead of UTC: a clock that gave UTC, or dropped the
    // minutes of the offset, would be far off; one that dropped the milliseconds
    // would mostly fall before `before`.
    const ZoneGuard zone("XYZ-5:30");
    platform::SystemClock clock;

    const DateTime before = fromQt(QDateTime::currentDateTimeUtc().addSecs(5 * 3600 + 30 * 60));
    const DateTime now = clock.now();
    const DateTime after = fromQt(QDateTime::currentDateTimeUtc().addSecs(5 * 3600 + 30 * 60));

    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_LT(after - before, 2 * kOneSecond);
}

} // namespace
} // namespace zelvan::test
