#include "ui/about_addresses.h"

#include "ui/interface_font.h"
#include "ui/pictures.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace zelvan::ui {

namespace {

// How far to the left an address line may run on the about picture.
constexpr int kAddressLeftmost = 20;

} // namespace

void writeAboutAddresses(QPainter &painter)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(kInterfaceGreen);
    // Addresses are Latin text: laid out left to right whatever the application's direction.
    painter.setLayoutDirection(Qt::LeftToRight);
    // An address is never cut: one too long for its line at a legible size runs on to the
    // left, across the empty paper, and keeps its right end by the line's symbol.
    const auto drawLine = [&painter](const QRect &line, const QString &text) {
        QFont font = interfaceFont(12);
        font.setBold(false);
        while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(text) > line.width())
            font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        const int advance = QFontMetrics(font).horizontalAdvance(text);
        if (advance <= line.width()) {
            painter.drawText(line, Qt::AlignCenter, text);
        } else {
            QRect wider = line;
            wider.setLeft(std::max(kAddressLeftmost, line.right() - advance));
            painter.drawText(wider, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, text);
        }
    };
    drawLine(aboutWebAddressLine, QStringLiteral(ZELVAN_PUBLISHER_URL));
    drawLine(aboutEmailLine, QStringLiteral(ZELVAN_PUBLISHER_EMAIL));
    painter.restore();
}

} // namespace zelvan::ui
