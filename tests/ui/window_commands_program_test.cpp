// The window commands driving a real program over fake ports: closing hides the window in
// the tray with the indicator's balloon, the confirmed exit stops every later announcement,
// and a store that cannot be opened keeps the dialogs that need it shut.
#include "core/program/program.h"
#include "core/store_test_support.h"
#include "support/fake_clock.h"
#include "ui/exit_confirmation.h"
#include "ui/main_window.h"
#include "ui/qt_tray.h"
#include "ui/shape_button.h"
#include "ui/window_commands.h"

#include <QAction>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::ButtonFace;
using ui::WindowCommands;

// Builds a real Program over a fake clock, players, tray, power, shell and view, runs its show
// sequence, then wires WindowCommands to a real main window, Qt tray and exit confirmation through
// ui::programCommands. The program reports through fakeTray and folders.windows, which the tests
// read back, while clicks reach it through the Qt widgets; quitting is replaced by a counter so
// the test process keeps running. tickSeconds stands in for the clock's timer with one OnClockTick
// per simulated second. This constant is the exact notice expected when the working store is gone.
const std::string kReinstallNotice = "توجد ملفات محذوفة|اعد تنصيب البرنامج";

class WindowCommandsProgramTest : public ::testing::Test {
protected:
    WindowCommandsProgramTest()
    {
        // The clock is set before the program is built, so the show sequence starts from 09:15:02
        // on 10 March 2026.
        clock.set(date + DateTime::fromTime(9, 15, 2).value());
        program = std::make_unique<Program>(ProgramPorts {clock, athanPlayer, secondaryPlayer,
                                                fakeTray, folders.windows, power, shell, view},
            ProgramPaths {folders.programDir, folders.userDir});
        program->RunShowSequence();
        commands = std::make_unique<WindowCommands>(
            main, tray, confirmation, folders.windows, ui::programCommands(*program));
        // Reports a tray host as present, the condition under which the close test expects the
        // window to hide into the tray.
        commands->setTrayHostCheck([] { return true; });
        commands->setQuit([this] { ++quits; });
        main.show();
    }

    void tickSeconds(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.advanceSecond();
            program->OnClockTick();
        }
    }

    const DateTime date = DateTime::fromDate(2026, 3, 10);
    StoreFolders folders;
    FakeClock clock;
    FakeAudioPlayer athanPlayer, secondaryPlayer;
    FakeTray fakeTray; // what the program shows at the tray
    FakePower power;
    FakeShell shell;
    FakeMainView view;
    std::unique_ptr<Program> program;

    ui::MainWindow main;
    ui::QtTray tray; // the menu and the icon's clicks
    ui::ExitConfirmation confirmation;
    std::unique_ptr<WindowCommands> commands;
    int quits = 0;
};

TEST_F(WindowCommandsProgramTest, CloseBoxHidesTheWindowWithTheIndicatorBalloonForTenTicks)
{
    // Closing shows the indicator summary as a balloon with no icon for 10 seconds and also sets
    // it as the tooltip.
    main.close();
    EXPECT_FALSE(main.isVisible());
    const std::string summary = program->IndicatorSummary();
    ASSERT_EQ(fakeTray.balloons.size(), 1u);
    EXPECT_EQ(fakeTray.balloons[0].text, summary);
    EXPECT_EQ(fakeTray.balloons[0].icon, BalloonIcon::None);
    EXPECT_EQ(fakeTray.balloons[0].seconds, 10);
    EXPECT_EQ(fakeTray.toolTips.back(), summary);

    // Ten ticks later the program sends an empty-text balloon, which is how it takes the first one
    // down.
    tickSeconds(10);
    ASSERT_EQ(fakeTray.balloons.size(), 2u);
    EXPECT_EQ(fakeTray.balloons[1].text, "") << "taken down ten ticks later";

    emit tray.icon()->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(main.isVisible());
}

TEST_F(WindowCommandsProgramTest, ConfirmedExitEndsBeforeTheNextAthanAndNoKeepsAnnouncing)
{
    // No runs first and yes second in the same fixture, so quits can only reach 1 in the yes
    // round.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "نعم" : "لا");
        // An open athan window and an empty athan list before each round, so the exit item's
        // closing of it and any later athan are seen afresh.
        folders.windows.open.insert(WindowKind::Athan);
        folders.windows.athans.clear();
        // With the confirmation as context, the click runs inside the modal loop that the exit
        // item opens.
        QTimer::singleShot(0, &confirmation, [this, yes] {
            QTest::mouseClick(
                yes ? confirmation.yesButton() : confirmation.noButton(), Qt::LeftButton);
        });
        tray.item(QStringLiteral("exitItem"))->trigger();
        EXPECT_FALSE(folders.windows.exists(WindowKind::Athan));
        EXPECT_EQ(quits, yes ? 1 : 0);

        // Up to the noon athan.
        clock.set(date + program->state().today.Dahor.value() - 3 * kOneSecond);
        // Three seconds before the noon athan; this tick plus four more cross its time by one
        // second.
        program->OnClockTick();
        tickSeconds(4);
        EXPECT_EQ(folders.windows.athans,
            yes ? std::vector<std::string> {} : std::vector<std::string> {"الظهر"});
        // Back to the starting time for the next round.
        clock.set(date + DateTime::fromTime(9, 15, 2).value());
    }
}

TEST_F(WindowCommandsProgramTest, StoreThatCannotBeOpenedEndsTheProgramInsteadOfTheDialog)
{
    std::vector<std::string> opened;
    commands->setDialog(
        WindowCommands::Dialog::Options, [&](const ButtonFace &) { opened.push_back("options"); });
    commands->setDialog(
        WindowCommands::Dialog::CityMap, [&](const ButtonFace &) { opened.push_back("city"); });
    // Removing the working store leaves the program unable to open it for the options dialog.
    std::filesystem::remove(folders.working());

    // In the event loop, which the notice ends (exit code 0); 1 if it is still running later.
    QTimer::singleShot(0, &main, [this] {
        QTest::mouseClick(
            main.findChild<ui::ShapeButton *>(QStringLiteral("optionsButton")), Qt::LeftButton);
    });
    // If the notice has not ended the loop within 10 s, exec returns 1 and the expectation fails
    // instead of hanging.
    QTimer::singleShot(10000, &main, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the program ends";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(folders.windows.notices, std::vector<std::string> {kReinstallNotice});

    // Triggered after the loop has ended, the city item still opens its dialog.
    tray.item(QStringLiteral("cityItem"))->trigger();
    EXPECT_EQ(opened, std::vector<std::string> {"city"}) << "the tray's map needs no store";
}

} // namespace
} // namespace zelvan::test
