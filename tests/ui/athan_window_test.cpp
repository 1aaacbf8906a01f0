// The athan window offscreen: its texts, the scrolling band, the crossed-out loudspeaker, and
// closing it with OK or Enter while the athan plays on.
#include "ui/athan_window.h"

#include "support/athan_fixture.h"
#include "ui/scroll_band.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

// Builds on AthanFixture's context, player and tray; SetUp stores AdanNumber 2, which the first
// test expects to play as Adan2.mp3.
class AthanWindow : public AthanFixture {
protected:
    void SetUp() override { store(keys::AdanNumber, "2"); }

    ui::AthanWindow *open(bool soundOff = false)
    {
        // Created with new and no parent; the test keeps only a QPointer, so a window that deletes
        // itself leaves m_window null rather than dangling.
        auto *window = new ui::AthanWindow(context,
            {QStringLiteral("الظهر"), QStringLiteral("رأس لانوف"), soundOff,
                ui::ButtonFace {QStringLiteral("button_small")}});
        m_window = window;
        window->show();
        return window;
    }
    QString text(const char *label) const
    {
        // Finds a child label by its object name.
        return m_window->findChild<QLabel *>(QString::fromLatin1(label))->text();
    }
    static void releaseClosedWindows()
    {
        // Delivers pending deleteLater requests now, so a window that scheduled its own deletion
        // is destroyed before the next check.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Deletes the window only if it still exists; deleting a null pointer does nothing.
    void TearDown() override { delete m_window.data(); }

    QPointer<ui::AthanWindow> m_window;
};

TEST_F(AthanWindow, AnnouncesThePrayerAndCityAndStartsTheAthan)
{
    ui::AthanWindow *window = open();
    EXPECT_EQ(window->objectName(), "THasab");
    EXPECT_EQ(window->windowRole(), "THasab");
    EXPECT_EQ(window->size(), QSize(381, 320));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window->windowTitle().trimmed().isEmpty());
    EXPECT_EQ(text("prayerCaption"), "حان الأن موعد أذان");
    EXPECT_EQ(text("prayerName"), "الظهر");
    EXPECT_EQ(text("cityCaption"), "حسب توقيت مدينة ");
    EXPECT_EQ(text("cityName"), "رأس لانوف");
    EXPECT_FALSE(window->findChild<QLabel *>("soundOffPicture")->isVisible());

    auto *band = window->findChild<ui::ScrollBand *>("supplicationBand");
    EXPECT_EQ(band->text(),
        "قال رسول الله - صلى الله عليه وسلم - : من قال حين يسمع النداء : اللهم رب هذه الدعوة "
        "التامة ، والصلاة القائمة ، آت محمدا الوسيلة والفضيلة ، وابعثه مقاماً محموداً الذي "
        "وعدته - حلت له شفاعتي يوم القيامة ");
    EXPECT_TRUE(band->isVisible());
    // The band steps every 20 units of its interval; textLeft must grow, moving the text
    // rightward, within QTRY_VERIFY's waiting time.
    EXPECT_EQ(band->stepInterval(), 20);
    const int left = band->textLeft();
    QTRY_VERIFY(band->textLeft() > left); // moves left to right

    // Opening the window starts the recording chosen by AdanNumber and enables the tray's
    // stop-athan entry.
    EXPECT_EQ(player.played, std::vector<std::string> {"Adan2.mp3"});
    EXPECT_TRUE(tray.stopAthanEnabled);
}

TEST_F(AthanWindow, SoundOffShowsTheCrossedOutLoudspeakerAndPlaysNothing)
{
    ui::AthanWindow *window = open(/*soundOff=*/true);
    EXPECT_TRUE(window->findChild<QLabel *>("soundOffPicture")->isVisible());
    // With sound off, the player receives no calls at all, yet the stop entry is still enabled.
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(tray.stopAthanEnabled);
}

TEST_F(AthanWindow, EnterClosesAndReleasesTheWindowWhileTheAthanPlaysOn)
{
    ui::AthanWindow *window = open();
    // Neither Escape nor Space may close the window; it still exists after pending deletions are
    // flushed.
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Space);
    releaseClosedWindows();
    ASSERT_FALSE(m_window.isNull()); // other keys are ignored

    QTest::keyClick(window, Qt::Key_Return);
    // Gone for window lookups at once, destroyed when the event loop comes round.
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_NE(widget->objectName(), "THasab");
    releaseClosedWindows();
    EXPECT_TRUE(m_window.isNull());
    // Closing does not stop the player: it is still playing, and its last call was play.
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(player.calls.back(), "play");
}

TEST_F(AthanWindow, OkClosesAndReleasesTheWindowWhileTheAthanPlaysOn)
{
    ui::AthanWindow *window = open();
    // The OK button is found by its object name and has the same effect as Return.
    QTest::mouseClick(window->findChild<QAbstractButton *>("okButton"), Qt::LeftButton);
    releaseClosedWindows();
    EXPECT_TRUE(m_window.isNull());
    EXPECT_TRUE(player.playing);
}

} // namespace
} // namespace zelvan::test
