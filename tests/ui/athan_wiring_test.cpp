// The athan windows as the running program makes them: through the Windows port over Qt's
// top-level widgets, told the main window's city, and released by the end of the recording.
#include "ui/athan_wiring.h"

#include "support/athan_fixture.h"
#include "ui/athan_window.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

class AthanWiring : public AthanFixture {
protected:
    void SetUp() override
    {
        store(keys::AdanNumber, "1");
        // The main window carries a cityName label, whose text the test expects new athan windows
        // to show.
        auto *city = new QLabel(QStringLiteral("طرابلس"), &mainWindow);
        city->setObjectName(QStringLiteral("cityName"));
        // soundOff is read through the lambda, so its value when a window opens counts, not its
        // value when the factory is built.
        qtWindows.setAthanWindowFactory(
            ui::athanWindowFactory(qtContext, mainWindow, [this] { return soundOff; }));
    }
    void TearDown() override
    {
        // Takes down any athan window still open and flushes deferred deletes, so none outlives
        // the fixture's members.
        qtWindows.takeDown(WindowKind::Athan);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QWidget *athanWindow() { return ui::QtWindows::findWindow(QStringLiteral("THasab")); }

    QWidget mainWindow;
    FakeShell shell;
    ui::QtWindows qtWindows {shell};
    // Declared after qtWindows because it holds qtWindows, and members are initialized in
    // declaration order.
    AthanContext qtContext {player, tray, qtWindows, program.path(), settingsFile()};
    bool soundOff = false;
};

TEST_F(AthanWiring, WindowShowsTheMainWindowsCityAndGoesWhenTheRecordingEnds)
{
    qtWindows.openAthanWindow("الظهر");
    QWidget *window = athanWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("cityName"))->text(), "طرابلس");
    EXPECT_EQ(player.played, std::vector<std::string> {"Adan1.mp3"});

    // The stop entry is cleared by hand, so the check after finish shows that the end of the
    // recording enabled it again.
    tray.stopAthanEnabled = false;
    player.finish(true);
    EXPECT_EQ(athanWindow(), nullptr);
    EXPECT_TRUE(tray.stopAthanEnabled);
}

TEST_F(AthanWiring, NextAthanReplacesTheSoundWithoutReleasingTheNewWindow)
{
    qtWindows.openAthanWindow("الظهر");
    // The first window is taken down and a second opens before deferred deletes run; flushing them
    // must release only the first.
    qtWindows.takeDown(WindowKind::Athan);
    qtWindows.openAthanWindow("العصر");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(athanWindow(), nullptr);
    EXPECT_EQ(athanWindow()->findChild<QLabel *>(QStringLiteral("prayerName"))->text(), "العصر");
    EXPECT_EQ(player.played.size(), 2u);
}

TEST_F(AthanWiring, EndOfTheRecordingAfterEnterFindsNoWindow)
{
    qtWindows.openAthanWindow("الظهر");
    QTest::keyClick(athanWindow(), Qt::Key_Enter);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(athanWindow(), nullptr);
    // With the window already released after Enter, the end of the recording leaves the tray's
    // stop entry untouched.
    tray.stopAthanEnabled = false;
    player.finish(true);
    EXPECT_FALSE(tray.stopAthanEnabled);
}

TEST_F(AthanWiring, SoundOffIsAskedWhenTheWindowOpens)
{
    soundOff = true;
    qtWindows.openAthanWindow("المغرب");
    ASSERT_NE(athanWindow(), nullptr);
    EXPECT_TRUE(athanWindow()->findChild<QLabel *>(QStringLiteral("soundOffPicture"))->isVisible());
    EXPECT_TRUE(player.played.empty());
}

} // namespace
} // namespace zelvan::test
