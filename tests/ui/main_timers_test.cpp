// The main window's timers: the second timer fires just past each whole second and keeps going when
// a tick fails; the start-up timer counts down and stops once the countdown says it is over.
#include "ui/main_timers.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

#include <stdexcept>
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
    EXPECT_EQ(timers.secondTimer().objectName(), "secondTimer");
    EXPECT_EQ(timers.startupTimer().objectName(), "startupTimer");
    EXPECT_EQ(timers.startupTimer().interval(), 1000);

    timers.start();
    QTest::qWait(3300);
    EXPECT_EQ(countdownTicks, 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(timers.startupTimer().isActive());

    ASSERT_GE(secondsSeen.size(), 2u);
    for (std::size_t i = 1; i < secondsSeen.size(); ++i)
        EXPECT_GT(secondsSeen[i], secondsSeen[i - 1]);

    timers.stopScheduler();
    EXPECT_FALSE(timers.secondTimer().isActive());
}

} // namespace
} // namespace zelvan::test
