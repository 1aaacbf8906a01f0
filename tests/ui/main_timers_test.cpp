// The main window's timers: Timer2 fires just past each whole second and keeps going when a
// tick fails; Timer3 counts down and stops once the countdown says it is over.
#include "ui/main_timers.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace zelvan::test {
namespace {

using ui::MainTimers;

TEST(MainTimers, Timer2IsArmedForJustPastTheNextSecond)
{
    EXPECT_EQ(MainTimers::delayToNextSecond(0), 1000 + MainTimers::kPastTheSecondMs);
    EXPECT_EQ(MainTimers::delayToNextSecond(990), 10 + MainTimers::kPastTheSecondMs);
    EXPECT_EQ(MainTimers::delayToNextSecond(999), 1 + MainTimers::kPastTheSecondMs);
}

TEST(MainTimers, TicksLandEachInItsOwnSecondAndCountdownStopsWhenOver)
{
    std::vector<int> secondsSeen;
    int countdownTicks = 0;
    int done = 0;
    MainTimers timers({
        .second =
            [&secondsSeen] {
                secondsSeen.push_back(QTime::currentTime().msecsSinceStartOfDay() / 1000);
            },
        .countdownTick = [&countdownTicks] { return ++countdownTicks == 2; },
        .countdownDone = [&done] { ++done; },
    });
    EXPECT_EQ(timers.timer2().objectName(), "Timer2");
    EXPECT_EQ(timers.timer3().objectName(), "Timer3");
    EXPECT_EQ(timers.timer3().interval(), 1000);

    timers.start();
    QTest::qWait(3300);
    EXPECT_EQ(countdownTicks, 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(timers.timer3().isActive());

    ASSERT_GE(secondsSeen.size(), 2u);
    for (std::size_t i = 1; i < secondsSeen.size(); ++i)
        EXPECT_GT(secondsSeen[i], secondsSeen[i - 1]);

    timers.stopScheduler();
    EXPECT_FALSE(timers.timer2().isActive());
}

TEST(MainTimers, ARestartedTimer3RunsTheUpdateCheckAndNeverTheCountdown)
{
    int countdownTicks = 0;
    int done = 0;
    bool requested = false;
    int checks = 0;
    MainTimers timers({
        .second = {},
        .countdownTick = [&countdownTicks] { return ++countdownTicks == 1; },
        .countdownDone = [&done] { ++done; },
        .updateCheck =
            [&] {
                checks += requested ? 1 : 0;
                return std::exchange(requested, false);
            },
    });
    timers.start();
    QTest::qWait(1200);
    ASSERT_EQ(countdownTicks, 1);
    ASSERT_FALSE(timers.timer3().isActive());

    // An update request: one tick runs it and stops the timer.
    requested = true;
    timers.restartTimer3();
    QTest::qWait(1200);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(timers.timer3().isActive());

    // A restart with nothing requested counts nothing on and minimizes nothing.
    timers.restartTimer3();
    QTest::qWait(1200);
    EXPECT_EQ(countdownTicks, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(timers.timer3().isActive());
    timers.stopScheduler();
}

} // namespace
} // namespace zelvan::test
