/*
 * Checks fittedPixelHeight, which returns a pixel height between a minimum and the asked height
 * for a text measured in interfaceFont against a room width. The result is compared with a plain
 * search that steps down one pixel at a time. Further checks cover its two bounds and confirm that
 * setFittedText takes the room from the label's own width.
 */
#include "ui/interface_font.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace zelvan::ui {
namespace {

// The plain search from the top, one size at a time, that the fitted height must agree with.
int fittedByTryingEverySize(const QString &text, int room, int pixelHeight, int minimum)
{
    // Starts at the asked height and steps down one pixel while the text is wider than the room.
    // It stops at the minimum even if the text still does not fit. With an asked height of 8 and a
    // minimum of 9 the loop never runs, so 8 is returned.
    int height = pixelHeight;
    while (height > minimum && QFontMetrics(interfaceFont(height)).horizontalAdvance(text) > room)
        --height;
    return height;
}

TEST(FittedPixelHeight, AgreesWithTryingEverySizeFromTheTop)
{
    const QString texts[] = {
        QStringLiteral("بنغازي"),
        QStringLiteral("امساعد"),
        QStringLiteral("الخميس 2026/12/31"),
        QStringLiteral("مـوافـق على إنهـاء الـبرنـامـج"),
        QStringLiteral("لا يمكن إيقاف تشغيل جهاز الكمبيوتر"),
        QStringLiteral("i"),
        QString(),
    };
    for (const QString &text : texts) {
        for (const int pixelHeight : {12, 16, 19, 28}) {
            // Rooms run from -5 to 257 in steps of 7, so they include negative and zero widths.
            // There an Arabic text falls to the minimum of 9. The empty text has zero advance, so
            // it keeps the asked height whenever the room is 0 or more.
            for (int room = -5; room <= 260; room += 7) {
                SCOPED_TRACE(QStringLiteral("%1 at %2 px in %3 px")
                                 .arg(text)
                                 .arg(pixelHeight)
                                 .arg(room)
                                 .toStdString());
                EXPECT_EQ(fittedPixelHeight(text, room, pixelHeight, 9),
                    fittedByTryingEverySize(text, room, pixelHeight, 9));
            }
        }
    }
}

TEST(FittedPixelHeight, NeverAboveTheAskedHeightNorBelowTheMinimum)
{
    EXPECT_EQ(fittedPixelHeight(QStringLiteral("طرابلس"), 1000, 16), 16);
    EXPECT_EQ(fittedPixelHeight(QStringLiteral("طرابلس"), 1, 16, 9), 9);
    // A minimum at or above the asked height leaves the asked height.
    EXPECT_EQ(fittedPixelHeight(QStringLiteral("طرابلس"), 1, 8, 9), 8);
}

TEST(FittedPixelHeight, SetFittedTextUsesTheLabelsWidth)
{
    QLabel label;
    // The label is 40 pixels wide, so its fitted size must match fittedPixelHeight for a room of
    // 40 and end up below the asked 19.
    label.setGeometry(0, 0, 40, 20);
    const QString text = QStringLiteral("مـوافـق على إنهـاء الـبرنـامـج");
    setFittedText(&label, text, 19);
    EXPECT_EQ(label.text(), text);
    EXPECT_EQ(label.font().pixelSize(), fittedPixelHeight(text, 40, 19));
    EXPECT_LT(label.font().pixelSize(), 19);
}

} // namespace
} // namespace zelvan::ui
