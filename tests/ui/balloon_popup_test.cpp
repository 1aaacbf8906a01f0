// The balloon: right to left whatever the text starts with, gone after its time-out or
// when clicked, and placed beside the tray icon or in the work area's tray corner.
#include "ui/balloon_popup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::BalloonPopup;
using ui::balloonPosition;

TEST(BalloonPopup, ShowsItsTextRightToLeftWithoutTakingTheKeyboard)
{
    BalloonPopup balloon;
    // A text that starts with a digit would be laid out left to right if left to itself.
    balloon.showMessage(QStringLiteral("10 دقائق\nبقي على أذان العصر"), BalloonIcon::None, 10, {});
    ASSERT_TRUE(balloon.isVisible());
    EXPECT_EQ(balloon.text(), QStringLiteral("10 دقائق\nبقي على أذان العصر"));
    EXPECT_EQ(balloon.textDirection(), Qt::RightToLeft);
    EXPECT_TRUE(balloon.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(balloon.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(balloon.testAttribute(Qt::WA_ShowWithoutActivating));
    // The balloon's width must stay within kMaxTextWidth plus 100.
    EXPECT_LE(balloon.width(), BalloonPopup::kMaxTextWidth + 100);

    // The warning icon takes room beside the text.
    const int plainWidth = balloon.width();
    balloon.showMessage(
        QStringLiteral("10 دقائق\nبقي على أذان العصر"), BalloonIcon::Warning, 10, {});
    EXPECT_EQ(balloon.icon(), BalloonIcon::Warning);
    EXPECT_GT(balloon.width(), plainWidth);
}

TEST(BalloonPopup, GoesAfterItsTimeOutOrWhenClicked)
{
    BalloonPopup balloon;
    balloon.showMessage(QStringLiteral("نص"), BalloonIcon::None, 1, {});
    ASSERT_TRUE(balloon.isVisible());
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms for up to 10 seconds; a balloon with a one-second time-out must be gone,
    // but not before 900 ms.
    while (balloon.isVisible() && waited.elapsed() < 10000)
        QTest::qWait(50);
    EXPECT_FALSE(balloon.isVisible());
    EXPECT_GE(waited.elapsed(), 900);

    balloon.showMessage(QStringLiteral("نص"), BalloonIcon::None, 10, {});
    // A click hides the balloon at once, long before its 10-second time-out.
    QTest::mouseClick(&balloon, Qt::LeftButton);
    EXPECT_FALSE(balloon.isVisible());
}

TEST(BalloonPopup, ANewBalloonRestartsTheTimeOut)
{
    BalloonPopup balloon;
    balloon.showMessage(QStringLiteral("الأول"), BalloonIcon::None, 1, {});
    QTest::qWait(600);
    // The second message at 600 ms restarts the one-second time-out, so the balloon is still shown
    // at 1200 ms, though the first time-out would have ended at 1000 ms.
    balloon.showMessage(QStringLiteral("الثاني"), BalloonIcon::None, 1, {});
    QTest::qWait(600);
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_EQ(balloon.text(), QStringLiteral("الثاني"));
    // takeDown hides the balloon at once.
    balloon.takeDown();
    EXPECT_FALSE(balloon.isVisible());
}

TEST(BalloonPosition, BesideTheTrayIconOrInTheTrayCorner)
{
    // With an icon, the right edges line up: 1240 + 22 - 200 = 1062. At the far right, x is held
    // to 1280 - 200 = 1080. Without an icon, the balloon sits 4 pixels inside the work area's
    // corner on the panel's side: 1280 - 200 - 4 = 1076 and 772 - 80 - 4 = 688.
    const QRect screen(0, 0, 1280, 800);
    const QSize size(200, 80);
    const struct {
        const char *what;
        QRect anchor;
        QRect workArea;
        QPoint expected;
    } cases[] = {
        {"icon bottom right: above it, right edges lined up", {1240, 776, 22, 22},
            {0, 0, 1280, 772}, {1062, 692}},
        {"icon top right: below it", {1240, 2, 22, 22}, {0, 28, 1280, 772}, {1062, 28}},
        {"icon top left: below it, left edges lined up", {4, 2, 22, 22}, {0, 28, 1280, 772},
            {4, 28}},
        {"icon at the far right: kept inside the work area", {1270, 776, 22, 22}, {0, 0, 1280, 772},
            {1080, 692}},
        {"no icon place, panel at the bottom", {}, {0, 0, 1280, 772}, {1076, 688}},
        {"no icon place, panel at the top", {}, {0, 28, 1280, 772}, {1076, 32}},
        {"no icon place, panel at the left", {}, {48, 0, 1232, 800}, {52, 716}},
        {"no icon place, no panel", {}, screen, {1076, 716}},
    };
    for (const auto &c : cases) {
        // Labels any failure with the case's description.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(balloonPosition(size, c.anchor, screen, c.workArea), c.expected);
    }
}

} // namespace
} // namespace zelvan::test
