// The tray: the menu's items in order with their captions, the stop item's state, the
// tooltip and balloon texts, and balloons taken down by an empty text.
#include "ui/qt_tray.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::QtTray;

// Builds a QtTray and checks its context menu by action object name, caption and separator, the
// stop item's enabled state, and how trayText turns carriage returns into the line breaks shown in
// the tooltip and balloon. Captions are compared as std::string so a failure prints readable text.
// The balloon is inspected through the tray's own balloon widget, so its visibility reflects what
// showBalloon did with the text.
TEST(TrayMenu, HoldsTheFourteenItemsInOrderWithTheirCaptions)
{
    QtTray tray;
    const struct {
        const char *name;
        const char *caption; // nullptr: a separator
    } expected[] = {
        {"restoreItem", "إستــعادة ..."},
        {"cityItem", "المدينة  ..."},
        {"muezzinItem", "المؤذن  ..."},
        {"timetableItem", "مواقيت  ..."},
        {"ramadanItem", "شهر رمضان  ..."},
        {"optionsItem", "خيــــارات  ..."},
        {"aboutItem", "حول البرنامج ..."},
        {"stopAthanItem", "إيقاف الآذان"},
        {"helpItem", "مسـاعـدة"},
        {"whatsNewItem", "ما الجديد ؟"},
        {"portableCopySeparator", nullptr},
        {"portableCopyItem", "إنشاء نسخة بورتابل"},
        {"exitSeparator", nullptr},
        {"exitItem", "إنهــــاء"},
    };
    const QList<QAction *> actions = tray.menu()->actions();
    // The count is checked first so the indexed loop below cannot read past the menu's actions.
    ASSERT_EQ(actions.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(actions[qsizetype(i)]->objectName().toStdString(), expected[i].name);
        // A null caption marks a separator, which is checked by its type and not by text.
        if (expected[i].caption == nullptr) {
            EXPECT_TRUE(actions[qsizetype(i)]->isSeparator());
        } else {
            EXPECT_FALSE(actions[qsizetype(i)]->isSeparator());
            EXPECT_EQ(actions[qsizetype(i)]->text().toStdString(), expected[i].caption);
        }
    }
    EXPECT_EQ(tray.menu()->objectName(), QStringLiteral("trayMenu"));
    EXPECT_EQ(tray.menu()->layoutDirection(), Qt::RightToLeft);
}

TEST(TrayMenu, StopItemIsDisabledUntilAnAthanEnablesIt)
{
    QtTray tray;
    QAction *stop = tray.item(QStringLiteral("stopAthanItem"));
    ASSERT_NE(stop, nullptr);
    EXPECT_FALSE(stop->isEnabled());
    tray.setStopAthanEnabled(true);
    EXPECT_TRUE(stop->isEnabled());
    tray.setStopAthanEnabled(false);
    EXPECT_FALSE(stop->isEnabled());
    // Every item other than the stop item is enabled from the start.
    for (const char *name :
        {"restoreItem", "cityItem", "muezzinItem", "timetableItem", "ramadanItem", "optionsItem",
            "aboutItem", "helpItem", "whatsNewItem", "portableCopyItem", "exitItem"})
        EXPECT_TRUE(tray.item(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST(TrayText, CarriageReturnsBecomeLineBreaksBetweenTheLines)
{
    // A single leading and trailing carriage return is dropped, not turned into an empty line.
    EXPECT_EQ(ui::trayText("\r سيتم الآن إسبات  جهاز الكمبيوتر \r"),
        QStringLiteral(" سيتم الآن إسبات  جهاز الكمبيوتر "));
    // The indicator's summary: a blank line between its two lines stays.
    EXPECT_EQ(ui::trayText("\r  مضى على أذان العصر ساعة\r\r  بقي على أذان المغرب ساعتان  \r\r"),
        QStringLiteral("  مضى على أذان العصر ساعة\n\n  بقي على أذان المغرب ساعتان  "));
    // A CR LF pair gives one break and a lone LF is kept, so this yields four lines.
    EXPECT_EQ(ui::trayText("a\r\nb\rc\nd"), QStringLiteral("a\nb\nc\nd"));
    // Empty input gives a null QString.
    EXPECT_EQ(ui::trayText(""), QString());
}

TEST(TrayBalloon, ShowsTheTextAndAnEmptyTextTakesItDown)
{
    QtTray tray;
    tray.setToolTip("مضى على أذان الظهر\rبقي على أذان العصر");
    // The tooltip goes through the same conversion: the inner CR becomes a line break.
    EXPECT_EQ(tray.icon()->toolTip(), QStringLiteral("مضى على أذان الظهر\nبقي على أذان العصر"));

    tray.showBalloon("\rنم , لتدرك صلاة الصبح\r", BalloonIcon::Warning, 10);
    ASSERT_TRUE(tray.balloon()->isVisible());
    EXPECT_EQ(tray.balloon()->text(), QStringLiteral("نم , لتدرك صلاة الصبح"));
    EXPECT_EQ(tray.balloon()->icon(), BalloonIcon::Warning);

    // An empty text hides the balloon rather than showing an empty one.
    tray.showBalloon("", BalloonIcon::None, 10);
    EXPECT_FALSE(tray.balloon()->isVisible());
}

} // namespace
} // namespace zelvan::test
