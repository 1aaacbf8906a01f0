// The window commands over the main window, the tray and the exit confirmation, with
// recorded program calls: hiding in the tray, restoring, the confirmed exit, and the
// dialog commands with and without the store steps.
#include "core/program_end.h"
#include "support/fake_ports.h"
#include "ui/exit_confirmation.h"
#include "ui/main_window.h"
#include "ui/qt_tray.h"
#include "ui/shape_button.h"
#include "ui/window_commands.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::ButtonFace;
using ui::ShapeButton;
using ui::WindowCommands;
using Dialog = WindowCommands::Dialog;
using Action = WindowCommands::Action;

// A real main window, tray and exit confirmation driven by WindowCommands, with fake windows and a
// ProgramCommands whose callbacks append to `calls`, so each test compares the order of program
// calls.
class WindowCommandsTest : public ::testing::Test {
protected:
    WindowCommandsTest()
    {
        // The four callbacks record minimize, the store steps around a dialog, the exit, and the
        // exit query. When storeBroken is set, the store step throws before the dialog, so neither
        // the dialog nor "closeStore" is recorded.
        ui::ProgramCommands program {
            [this] { calls.push_back("minimize"); },
            [this](const std::function<void()> &dialog) {
                calls.push_back("openStore");
                if (storeBroken)
                    throw ProgramEndRequested();
                dialog();
                calls.push_back("closeStore");
            },
            [this] {
                calls.push_back("exit");
                exited = true;
            },
            [this] { return exited; },
        };
        // commands is declared after the widgets and fake windows it is given, so it is destroyed
        // before them.
        commands = std::make_unique<WindowCommands>(main, tray, confirmation, windows, program);
        // The check reads trayHost at each call, so a test can switch to the no-tray behaviour
        // after construction.
        commands->setTrayHostCheck([this] { return trayHost; });
        // Recorded so that the tests can see the quit come after "exit".
        commands->setQuit([this] { calls.push_back("quit"); });
        // Tests start from a visible window and check how commands hide or restore it.
        main.show();
    }

    ShapeButton *button(const char *name)
    {
        // Buttons are found by object name, so the names in the tests must match the window's own.
        return main.findChild<ShapeButton *>(QString::fromLatin1(name));
    }
    ShapeButton *clockToggle() { return main.clockToggle(); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void trigger(const char *item) { tray.item(QString::fromLatin1(item))->trigger(); }

    /// Answers the exit confirmation with "نعم" or "لا" once it shows.
    void answerExit(bool yes)
    {
        // A zero-delay timer runs only when an event loop turns, which happens while trigger is
        // still inside the confirmation's question. The flags therefore capture the state during
        // the question, and the click answers it.
        QTimer::singleShot(0, &confirmation, [this, yes] {
            athanOpenWhileAsking = windows.exists(WindowKind::Athan);
            exitItemEnabledWhileAsking = tray.item(QStringLiteral("exitItem"))->isEnabled();
            // True only when both answer buttons wear the face of the clock toggle.
            lentWhileAsking = confirmation.yesButton()->face() == clockToggle()->face()
                && confirmation.noButton()->face() == clockToggle()->face();
            QTest::mouseClick(
                yes ? confirmation.yesButton() : confirmation.noButton(), Qt::LeftButton);
        });
    }

    ui::MainWindow main;
    ui::QtTray tray;
    ui::ExitConfirmation confirmation;
    FakeWindows windows;
    bool exited = false; // the program's confirmed-exit flag
    std::unique_ptr<WindowCommands> commands;
    std::vector<std::string> calls;
    bool trayHost = true;
    bool storeBroken = false;
    // These three start at the opposite of what the exit tests expect, so a question that never
    // shows, and a timer that never fires, fails them.
    bool athanOpenWhileAsking = true;
    bool exitItemEnabledWhileAsking = true;
    bool lentWhileAsking = false;
};

TEST_F(WindowCommandsTest, ClosingOrExitButtonHidesTheWindowInTheTray)
{
    // Closing does not close: the window hides and one minimize is recorded.
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(calls, std::vector<std::string>({"minimize"}));

    commands->restore();
    ASSERT_TRUE(main.isVisible());
    // The hide button takes the same path as closing, adding a second minimize.
    click("hideButton"); // "خروج"
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(calls, std::vector<std::string>({"minimize", "minimize"}));
}

TEST_F(WindowCommandsTest, MinimizingHidesTheWindowOnceWithOneBalloon)
{
    // The minimize box: the window system minimizes the window.
    main.setWindowState(main.windowState() | Qt::WindowMinimized);
    // Minimizing through the window state hides the window rather than leaving it minimized.
    EXPECT_TRUE(main.isHidden());
    EXPECT_EQ(calls, std::vector<std::string>({"minimize"}));

    // The start-up countdown.
    commands->restore();
    main.minimizeToTray();
    EXPECT_TRUE(main.isHidden());
    EXPECT_EQ(calls, std::vector<std::string>({"minimize", "minimize"}));
}

TEST_F(WindowCommandsTest, WithoutATrayTheWindowStaysMinimizedInTheTaskbar)
{
    // From here the tray host check answers false.
    trayHost = false;
    // Each step is followed by the window system's answer, as between two clicks.
    const auto settle = [] { QTest::qWait(20); };
    main.close();
    settle();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isMinimized());
    EXPECT_EQ(calls, std::vector<std::string>({"minimize"})) << "one balloon, not two";

    commands->restore();
    settle();
    EXPECT_FALSE(main.isMinimized());
    main.minimizeToTray(); // as the start-up countdown does
    settle();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isMinimized());
    // Each way into the taskbar records exactly one minimize: 1, then 2, then 3.
    EXPECT_EQ(calls.size(), 2u);

    commands->restore();
    settle();
    main.setWindowState(main.windowState() | Qt::WindowMinimized); // the minimize box
    settle();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isMinimized());
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(WindowCommandsTest, RightClickOnTheWindowOpensTheTrayMenuOnlyWithoutATray)
{
    // Runs the same right-click with and without a tray host; the trace tells the two apart on
    // failure.
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "with a tray" : "without a tray");
        trayHost = host;
        QContextMenuEvent rightClick(
            QContextMenuEvent::Mouse, QPoint(300, 200), main.mapToGlobal(QPoint(300, 200)));
        QCoreApplication::sendEvent(&main, &rightClick);
        // Without a tray it is the way to the exit; with one the icon has the menu.
        EXPECT_EQ(tray.menu()->isVisible(), !host);
        // Closed again so that the next round starts with the menu hidden.
        tray.menu()->hide();
    }
}

TEST_F(WindowCommandsTest, TrayClickDoubleClickAndRestoreItemBringTheWindowBack)
{
    const struct {
        const char *how;
        std::function<void()> act;
    } ways[] = {
        {"click", [this] { emit tray.icon()->activated(QSystemTrayIcon::Trigger); }},
        {"double-click", [this] { emit tray.icon()->activated(QSystemTrayIcon::DoubleClick); }},
        {"restoreItem", [this] { trigger("restoreItem"); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        main.close();
        ASSERT_FALSE(main.isVisible());
        // The window must come back visible and not minimized, whichever of the three ways is
        // taken.
        way.act();
        EXPECT_TRUE(main.isVisible());
        EXPECT_FALSE(main.isMinimized());
    }
    main.close();
    // The context activation leaves the window hidden.
    emit tray.icon()->activated(QSystemTrayIcon::Context);
    EXPECT_FALSE(main.isVisible()) << "the right button only opens the menu";
}

TEST_F(WindowCommandsTest, ExitAnsweredNoChangesNothingAndCanBeChosenAgain)
{
    // An open athan window lets the test see it taken down before the question.
    windows.open.insert(WindowKind::Athan);
    answerExit(false);
    trigger("exitItem");
    EXPECT_FALSE(athanOpenWhileAsking) << "the athan window goes before the question";
    EXPECT_EQ(windows.takenDown, std::vector<WindowKind>({WindowKind::Athan}));
    EXPECT_FALSE(exitItemEnabledWhileAsking);
    EXPECT_TRUE(lentWhileAsking);
    // The exit item is disabled only while the question is up.
    EXPECT_TRUE(tray.item(QStringLiteral("exitItem"))->isEnabled());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(main.isVisible());

    // A second "no" behaves like the first, so refusing leaves the command usable.
    answerExit(false);
    trigger("exitItem");
    EXPECT_TRUE(calls.empty());
}

TEST_F(WindowCommandsTest, ExitAnsweredYesEndsTheProgram)
{
    answerExit(true);
    trigger("exitItem");
    // A "yes" runs the program's exit and then the quit, in that order.
    EXPECT_EQ(calls, std::vector<std::string>({"exit", "quit"}));
    // On the way out the window no longer refuses to close.
    calls.clear();
    // With the exit query now true, closing the window records no minimize.
    main.close();
    EXPECT_TRUE(calls.empty());
}

TEST_F(WindowCommandsTest, StoreDialogsRunInsideTheStoreStepsWithTheLentFace)
{
    std::vector<std::string> opened;
    // Each dialog callback checks that it got the clock toggle's face and logs itself among the
    // program calls, so its place between the store steps shows.
    const auto opener = [&](const char *what) {
        return [&, what](const ButtonFace &face) {
            EXPECT_EQ(face, clockToggle()->face());
            opened.push_back(what);
            calls.push_back(std::string("dialog:") + what);
        };
    };
    commands->setDialog(Dialog::MonthTimetable, opener("month"));
    commands->setDialog(Dialog::RamadanTimetable, opener("ramadan"));
    commands->setDialog(Dialog::Options, opener("options"));
    commands->setDialog(Dialog::CityMap, opener("city"));
    commands->setDialog(Dialog::Muezzin, opener("muezzin"));

    const struct {
        const char *command;
        bool isButton;
        std::vector<std::string> expected;
    } cases[] = {
        {"timetableButton", true, {"openStore", "dialog:month", "closeStore"}},
        {"timetableItem", false, {"openStore", "dialog:month", "closeStore"}},
        {"ramadanButton", true, {"openStore", "dialog:ramadan", "closeStore"}},
        {"ramadanItem", false, {"openStore", "dialog:ramadan", "closeStore"}},
        {"optionsButton", true, {"openStore", "dialog:options", "closeStore"}},
        {"optionsItem", false, {"openStore", "dialog:options", "closeStore"}},
        {"cityButton", true, {"openStore", "dialog:city", "closeStore"}},
        {"cityItem", false, {"dialog:city"}}, // the map from the tray leaves the store alone
        {"muezzinButton", true, {"dialog:muezzin"}},
        {"muezzinItem", false, {"dialog:muezzin"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        // Cleared per case so each expected list stands alone.
        calls.clear();
        if (c.isButton)
            click(c.command);
        else
            trigger(c.command);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(WindowCommandsTest, AStoreThatCannotBeOpenedKeepsTheDialogShut)
{
    bool opened = false;
    commands->setDialog(Dialog::Options, [&](const ButtonFace &) { opened = true; });
    commands->setDialog(Dialog::CityMap, [&](const ButtonFace &) { opened = true; });
    // Every store step now throws before the dialog can run.
    storeBroken = true;
    trigger("optionsItem");
    EXPECT_FALSE(opened);
    click("cityButton");
    EXPECT_FALSE(opened);
    trigger("cityItem");
    // The tray's city map skips the store step, so it still opens.
    EXPECT_TRUE(opened) << "the tray's city map does not open the store first";
}

TEST_F(WindowCommandsTest, FailingDialogFromTheTrayIsIgnored)
{
    commands->setDialog(Dialog::Muezzin,
        [](const ButtonFace &) { throw std::runtime_error("cannot build the dialog"); });
    // The exception thrown by the dialog does not leave trigger, so reaching SUCCEED is the check.
    trigger("muezzinItem"); // no error report (it would block this test with a message box)
    SUCCEED();
}

TEST_F(WindowCommandsTest, ActionsAndUnregisteredCommands)
{
    // Nothing registered: every button and item but the window ones does nothing.
    for (const char *name : {"cityButton", "muezzinButton", "timetableButton", "ramadanButton",
             "optionsButton", "aboutButton"})
        click(name);
    // Enabled so that the stop item can be triggered like the others.
    tray.setStopAthanEnabled(true);
    for (const char *item :
        {"cityItem", "muezzinItem", "timetableItem", "ramadanItem", "optionsItem", "aboutItem",
            "stopAthanItem", "helpItem", "whatsNewItem", "portableCopyItem"})
        trigger(item);
    // No registered dialog or action: nothing reaches the program and the window stays as it was.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(main.isVisible());

    std::vector<std::string> ran;
    commands->setAction(Action::About, [&] { ran.push_back("about"); });
    commands->setAction(Action::StopAthan, [&] { ran.push_back("stop"); });
    commands->setAction(Action::Help, [&] { ran.push_back("help"); });
    commands->setAction(Action::WhatsNew, [&] { ran.push_back("new"); });
    commands->setAction(Action::PortableCopy, [&] { ran.push_back("portable"); });
    click("aboutButton");
    for (const char *item :
        {"aboutItem", "stopAthanItem", "helpItem", "whatsNewItem", "portableCopyItem"})
        trigger(item);
    // The about button and the about item run the same action, so "about" appears twice.
    EXPECT_EQ(ran, std::vector<std::string>({"about", "about", "stop", "help", "new", "portable"}));
}

} // namespace
} // namespace zelvan::test
