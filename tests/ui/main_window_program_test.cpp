// The main window painted by a real program on a first start (fake clock and ports, the
// built database): city, dates, weekday picture, times in 12-hour form with their letters,
// the toggle reading "24"; pressing the toggle switches to 24-hour times and back.
#include "core/program/program.h"
#include "core/program/program_identity.h"
#include "core/store_test_support.h"
#include "support/fake_clock.h"
#include "ui/main_window.h"
#include "ui/main_window_view.h"
#include "ui/pictures.h"
#include "ui/shape_button.h"

#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

class MainWindowProgramTest : public ::testing::Test {
protected:
    MainWindowProgramTest()
    {
        // A Tuesday.
        clock.set(2026, 12, 15, 9, 15, 2);
        program = std::make_unique<Program>(ProgramPorts {clock, athanPlayer, secondaryPlayer, tray,
                                                folders.windows, power, shell, view},
            ProgramPaths {folders.programDir, folders.userDir});
        QObject::connect(window.clockToggle(), &QAbstractButton::clicked,
            [this] { program->ToggleClockMode(); });
        window.show();
        program->RunShowSequence();
    }

    StoreFolders folders;
    FakeClock clock;
    FakeAudioPlayer athanPlayer, secondaryPlayer;
    FakeTray tray;
    FakePower power;
    FakeShell shell;
    ui::MainWindow window;
    ui::MainWindowView view {window};
    std::unique_ptr<Program> program;
};

TEST_F(MainWindowProgramTest, FirstStartPaintsTodayIn12HourForm)
{
    EXPECT_EQ(window.cityLabel()->text(), "بنغازي");
    EXPECT_EQ(window.dateLabel()->text(), "2026/12/15");
    EXPECT_EQ(window.weekdayImage()->pixmap().toImage(),
        ui::weekdayPicture(3, window.devicePixelRatioF()).toImage());
    EXPECT_FALSE(window.hijriDateLabel()->text().isEmpty());
    EXPECT_FALSE(window.hijriMonthImage()->pixmap().isNull());
    EXPECT_EQ(window.clockToggle()->text(), "24");
    EXPECT_EQ(window.windowTitle().toStdString(), "\u200F" + MainWindowTitle());

    const QRegularExpression twelveHour(QStringLiteral("^(0[1-9]|1[0-2]):[0-5][0-9]$"));
    for (int i = 0; i < 6; ++i) {
        const QString time = window.timeLabels()[i]->text();
        EXPECT_TRUE(twelveHour.match(time).hasMatch()) << time.toStdString();
        EXPECT_TRUE(window.letterLabels()[i]->isVisible());
    }
    EXPECT_EQ(window.letterLabels()[0]->text(), "ص"); // dawn
    EXPECT_EQ(window.letterLabels()[5]->text(), "م"); // night
    for (const QLabel *label : window.indicatorLabels())
        EXPECT_FALSE(label->text().trimmed().isEmpty()) << label->objectName().toStdString();
}

TEST_F(MainWindowProgramTest, ToggleSwitchesTo24HourTimesAndBack)
{
    const QString dawn12 = window.timeLabels()[0]->text();
    window.clockToggle()->click();
    EXPECT_EQ(window.clockToggle()->text(), "12");
    // 24-hour times at the toggle take the start-up blanks: one after Fajr, two after the rest.
    EXPECT_EQ(window.timeLabels()[0]->text(), dawn12 + " ");
    EXPECT_TRUE(window.timeLabels()[5]->text().startsWith(QStringLiteral("1")));
    EXPECT_TRUE(window.timeLabels()[5]->text().endsWith(QStringLiteral("  ")));
    for (const QLabel *letter : window.letterLabels())
        EXPECT_FALSE(letter->isVisible());

    window.clockToggle()->click();
    EXPECT_EQ(window.clockToggle()->text(), "24");
    EXPECT_EQ(window.timeLabels()[0]->text(), dawn12);
    for (const QLabel *letter : window.letterLabels())
        EXPECT_TRUE(letter->isVisible());
}

} // namespace
} // namespace zelvan::test
