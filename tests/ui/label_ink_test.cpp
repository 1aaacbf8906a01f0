// Every text label of every window keeps its ink inside its own bounds with every text it
// can show: a label too short for the font's ascent or descent loses the dots above or below
// its letters, one too narrow the ends of its words. Each label is drawn as it paints itself,
// but with room around it, and the box of its ink is compared with the label.
#include "core/calendar/durations.h"
#include "core/store/city_catalogue.h"
#include "support/athan_fixture.h"
#include "ui/athan_window.h"
#include "ui/cannot_shut_down_notice.h"
#include "ui/exit_confirmation.h"
#include "ui/main_window.h"
#include "ui/main_window_view.h"
#include "ui/notice_window.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zelvan::test {
namespace {

const char *const kPrayers[] = {"الفجر", "الظهر", "العصر", "المغرب", "العشاء"};

// Antialiasing fringes fainter than this are not counted as ink.
constexpr int kInkAlpha = 80;
// Room around a label for ink that runs out of it: a framed wording's frames lie far beside it.
constexpr int kRoomX = 200;
constexpr int kRoomY = 30;

// Ink columns further apart than this belong to separate pieces of text.
constexpr int kPieceGap = 25;

// The box of the ink in an image drawn with kRoom around a label, in the label's coordinates.
// A framed wording (a waw, blanks, the words, blanks, a waw) is measured without its frames,
// which are meant to fall outside the label.
QRect inkBox(const QImage &image, bool framed)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]) > kInkAlpha) {
                columns.push_back(x);
                break;
            }
        }
    }
    if (columns.empty())
        return {};
    int left = columns.front(), right = columns.back();
    if (framed) {
        // The first and last pieces are the frames.
        std::size_t first = 0, last = columns.size() - 1;
        while (first + 1 < columns.size() && columns[first + 1] - columns[first] < kPieceGap)
            ++first;
        while (last > 0 && columns[last] - columns[last - 1] < kPieceGap)
            --last;
        if (first + 1 <= last - 1) {
            left = columns[first + 1];
            right = columns[last - 1];
        }
    }
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = left; x <= right; ++x) {
            if (qAlpha(line[x]) > kInkAlpha)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box.translated(-kRoomX, -kRoomY);
}

QImage roomyImage(const QLabel &label)
{
    QImage image(label.size() + QSize(2 * kRoomX, 2 * kRoomY), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The label's ink as it paints itself: drawn enlarged by the room on every side, with its
// contents margins grown by as much, so that its text lies where it would.
QImage paintedInk(QLabel &label)
{
    const QRect geometry = label.geometry();
    const QMargins contents = label.contentsMargins();
    label.setGeometry(geometry.adjusted(-kRoomX, -kRoomY, kRoomX, kRoomY));
    label.setContentsMargins(contents + QMargins(kRoomX, kRoomY, kRoomX, kRoomY));
    QImage image = roomyImage(label);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    label.setContentsMargins(contents);
    label.setGeometry(geometry);
    return image;
}

// All the ink of the label's text, laid out in the label as it lays it out, unclipped.
QImage wholeInk(const QLabel &label)
{
    QImage image = roomyImage(label);
    QPainter painter(&image);
    painter.translate(kRoomX, kRoomY);
    painter.setFont(label.font());
    painter.setLayoutDirection(label.layoutDirection());
    const Qt::LayoutDirection textDirection
        = label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    label.style()->drawItemText(&painter, label.contentsRect(),
        int(QStyle::visualAlignment(textDirection, label.alignment())) | Qt::TextDontClip,
        label.palette(), true, label.text(), label.foregroundRole());
    painter.end();
    return image;
}

// Every visible label of the window with text shows all of its text's ink, inside itself.
void expectInkInsideLabels(QWidget &window, const QString &what)
{
    const QString frame = QStringLiteral("و ");
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&window))
            continue;
        const bool framed = label->text().startsWith(frame);
        const QRect whole = inkBox(wholeInk(*label), framed);
        const QRect painted = inkBox(paintedInk(*label), framed);
        const std::string where = what.toStdString() + ": label "
            + label->objectName().toStdString() + " with \"" + label->text().toStdString() + "\"";
        const auto text = [](const QRect &r) {
            return std::to_string(r.x()) + "," + std::to_string(r.y()) + " "
                + std::to_string(r.width()) + "x" + std::to_string(r.height());
        };
        // Nothing above or below the line is cut off (the dots under a final yeh, a hamza).
        EXPECT_TRUE(painted.top() == whole.top() && painted.bottom() == whole.bottom())
            << where << ": part of the text is not drawn: " << text(painted) << " of "
            << text(whole);
        EXPECT_TRUE(QRect(QPoint(0, 0), label->size()).contains(painted))
            << where << " (" << label->width() << "x" << label->height() << ") has ink at "
            << text(painted);
    }
}

TEST(LabelInk, MainWindowWithEveryCityPrayerAndTime)
{
    ui::MainWindow window;
    ui::MainWindowView view(window);
    window.show();
    view.setDate("2026/12/28", 1);
    view.setHijriDate("1448/07/08", 7);
    DayTimeTexts times;
    for (int i = 0; i < 6; ++i) {
        times.times[i] = i % 2 ? "12:59" : "08:08";
        times.letters[i] = i % 2 ? "م" : "ص";
    }
    view.setDayTimes(times);
    for (const CityEntry &city : CityCatalogue::entries()) {
        view.setCity(std::string(city.name));
        expectInkInsideLabels(window, QString::fromUtf8(city.name.data(), city.name.size()));
    }
    for (const char *prayer : kPrayers) {
        // The longest wordings, between their frames as the indicator hands them over.
        view.setIndicator(std::string("مضى على أذان ") + prayer, WordDuration(12, 59).framed,
            std::string("بقي على أذان ") + prayer, WordDuration(10, 10).framed);
        expectInkInsideLabels(window, QString::fromUtf8(prayer));
    }
}

class AthanWindowInk : public AthanFixture {
protected:
    void check(const QString &prayer, const QString &city)
    {
        auto window = std::make_unique<ui::AthanWindow>(
            context, ui::AthanAnnouncement {prayer, city, false, {QStringLiteral("button_small")}});
        window->show();
        expectInkInsideLabels(*window, prayer + QStringLiteral(" / ") + city);
    }
};

TEST_F(AthanWindowInk, EveryPrayerAndCity)
{
    store(keys::AdanNumber, "1");
    for (const char *prayer : kPrayers)
        check(QString::fromUtf8(prayer), QStringLiteral("طرابلس"));
    for (const CityEntry &city : CityCatalogue::entries())
        check(QStringLiteral("العشاء"), QString::fromUtf8(city.name.data(), city.name.size()));
}

TEST(LabelInk, ExitConfirmationNoticesAndSplash)
{
    ui::ExitConfirmation confirmation;
    confirmation.show();
    expectInkInsideLabels(confirmation, QStringLiteral("exit confirmation"));

    FakeShell shell;
    ui::CannotShutDownNotice failure(CannotShutDownForm::Failure, shell);
    failure.show();
    expectInkInsideLabels(failure, QStringLiteral("cannot shut down"));

    ui::NoticeWindow splash;
    splash.show();
    expectInkInsideLabels(splash, QStringLiteral("splash"));

    const struct {
        const char *line1, *line2;
    } notices[] = {
        {"توجد نسخة من البرنامج تعمل حالياً", ""},
        {"توجد ملفات محذوفة", "اعد تنصيب البرنامج"},
        {"تأكد من ضبط التاريخ", "مثلاً :  من شهر مارس إلى أكتوبر"},
    };
    for (const auto &n : notices) {
        const auto notice = ui::makeNotice(QString::fromUtf8(n.line1), QString::fromUtf8(n.line2));
        notice->show();
        expectInkInsideLabels(*notice, QString::fromUtf8(n.line1));
    }
}

} // namespace
} // namespace zelvan::test
