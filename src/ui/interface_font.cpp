#include "ui/interface_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include <algorithm>

namespace zelvan::ui {

namespace {

// A text label that draws all of its text: Qt clips a line of text taller than its label to
// the label's contents, which takes off marks that still lie inside the label, such as the
// dots under a final yeh. The label's own bounds still clip what lies outside them.
class PictureLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (text().isEmpty()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const Qt::LayoutDirection direction
            = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        style()->drawItemText(&painter, contentsRect(),
            int(QStyle::visualAlignment(direction, alignment())) | Qt::TextDontClip, palette(),
            isEnabled(), text(), foregroundRole());
    }
};

} // namespace

QFont interfaceFont(int pixelHeight)
{
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

QLabel *makePictureLabel(QWidget *parent, const char *objectName, const QRect &geometry,
    int pixelHeight, const QColor &colour, Qt::Alignment alignment)
{
    auto *label = new PictureLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(geometry);
    label->setFont(interfaceFont(pixelHeight));
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

int fittedPixelHeight(const QString &text, int room, int pixelHeight, int minimumPixelHeight)
{
    if (pixelHeight <= minimumPixelHeight)
        return pixelHeight;
    QFont font = interfaceFont(pixelHeight);
    const auto fits = [&font, &text, room](int height) {
        font.setPixelSize(height);
        return QFontMetrics(font).horizontalAdvance(text) <= room;
    };
    const int fullWidth = QFontMetrics(font).horizontalAdvance(text);
    if (fullWidth <= room)
        return pixelHeight;
    // Every size asked for loads the font at that size, so the sizes are not tried one by one
    // from the top: a text's width grows about in step with the font's height, which gives a
    // first guess, and hinting may put the answer a size or two off it either way.
    int height = fullWidth > 0 ? int(qint64(pixelHeight) * std::max(room, 0) / fullWidth) : 0;
    height = std::clamp(height, minimumPixelHeight, pixelHeight - 1);
    if (fits(height)) {
        while (height + 1 < pixelHeight && fits(height + 1))
            ++height;
    } else {
        while (height > minimumPixelHeight && !fits(--height)) { }
    }
    return height;
}

void setFittedText(QLabel *label, const QString &text, int pixelHeight, int minimumPixelHeight)
{
    label->setFont(interfaceFont(
        fittedPixelHeight(text, label->contentsRect().width(), pixelHeight, minimumPixelHeight)));
    label->setText(text);
}

} // namespace zelvan::ui
