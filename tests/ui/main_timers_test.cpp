// The main window's timers: the second timer fires just past each whole second and keeps going when
// a tick fails; the start-up timer counts down and stops once the countdown says it is over.
#include "ui/main_timers.h"

#include "ui/handler_guard.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

#include <algorithm>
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

// A tick that opens an event loop (as a message box would) is not entered again underneath it,
// and the reports it raises, a window's among them, show only once it has ended.
TEST(MainTimers, ATickIsNeverReEnteredAndItsReportsShowAfterIt)
{
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    bool inTick = false;
    MainTimers timers({
        .second =
            [&] {
                ++ticks;
                deepest = std::max(deepest, ++depth);
                inTick = true;
                if (ticks == 1) {
                    ui::showErrorReport(QStringLiteral("first"));
                    QEventLoop nested;
                    QTimer::singleShot(2500, &nested, &QEventLoop::quit);
                    nested.exec();
                    ui::showErrorReport(QStringLiteral("second"));
                }
                inTick = false;
                --depth;
            },
        .countdownTick = [] { return false; },
        .countdownDone = [] {},
    });

    // Closes each message box as it appears, noting its text and whether a tick was running.
    std::vector<std::pair<QString, bool>> shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown.emplace_back(box->text(), inTick);
            box->done(QMessageBox::Ok);
        }
    });
    closer.start(20);

    timers.start();
    QTest::qWait(4500);
    timers.stopScheduler();
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(ticks, 2) << "the timer goes on after the long tick";
    const std::vector<std::pair<QString, bool>> expected {{"first", false}, {"second", false}};
    EXPECT_EQ(shown, expected);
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
    ASSERT_FALSE(timers.startupTimer().isActive());

    // An update request: one tick runs it and stops the timer.
    requested = true;
    timers.restartStartupTimer();
    QTest::qWait(1200);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(timers.startupTimer().isActive());

    // A restart with nothing requested counts nothing on and minimizes nothing.
    timers.restartStartupTimer();
    QTest::qWait(1200);
    EXPECT_EQ(countdownTicks, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(timers.startupTimer().isActive());
    timers.stopScheduler();
}

} // namespace
} // namespace zelvan::test
