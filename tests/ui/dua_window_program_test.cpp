// The real program object with the real window lookup and the du'a window factory, driven one
// wall-clock second at a time: a du'a every `Duration` seconds, at the top or the bottom of
// the screen, taken down after its stay.
#include "core/program_fakes.h"
#include "ui/dua_window.h"
#include "ui/qt_windows.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

class DuaWindowProgramTest : public ::testing::Test, protected ProgramFakes {
protected:
    void start(const std::string &verticalPlace)
    {
        store(keys::PrayDuration, "15");
        store(keys::PrayVPos, verticalPlace);
        clock.set(2026, 3, 10, 9, 0, 0);
        program = makeProgram(windows);
        windows.setDuaWindowFactory([this] { return new ui::DuaWindow(*program); });
        program->RunShowSequence();
    }
    // Seconds until a du'a window is there (at most `limit`), -1 when none came.
    int secondsUntil(bool present, int limit)
    {
        for (int second = 1; second <= limit; ++second) {
            clock.advanceSecond();
            program->OnClockTick();
            if ((ui::QtWindows::findWindow("TDoaFrm") != nullptr) == present)
                return second;
        }
        return -1;
    }
    void TearDown() override { windows.takeDown(WindowKind::Dua); }

    ui::QtWindows windows {shell};
    std::unique_ptr<Program> program;
};

TEST_F(DuaWindowProgramTest, ADuaComesEveryIntervalAtTheTopAndGoesAfterItsStay)
{
    start("0");
    const int stay = program->state().settings.STYTim;
    ASSERT_GT(stay, 0);
    EXPECT_EQ(secondsUntil(true, 20), 15);
    QWidget *window = ui::QtWindows::findWindow("TDoaFrm");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->y(), 10);
    EXPECT_EQ(secondsUntil(false, 20), stay);
    EXPECT_EQ(secondsUntil(true, 20), 15 - stay);
}

TEST_F(DuaWindowProgramTest, APinnedDuaStaysUntilUnpinned)
{
    start("1");
    ASSERT_EQ(secondsUntil(true, 20), 15);
    auto *window = static_cast<ui::DuaWindow *>(ui::QtWindows::findWindow("TDoaFrm"));
    EXPECT_EQ(window->y(), QGuiApplication::primaryScreen()->geometry().height() - 220);
    window->togglePin();
    EXPECT_EQ(secondsUntil(false, 60), -1);
    window->sendOutOfSight(); // unpinned: the stay count goes on
    EXPECT_EQ(secondsUntil(false, 20), program->state().settings.STYTim);
}

} // namespace
} // namespace zelvan::test
