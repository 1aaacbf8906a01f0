#include "ui/interface_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>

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

void setFittedText(QLabel *label, const QString &text, int pixelHeight, int minimumPixelHeight)
{
    const int room = label->contentsRect().width();
    int height = pixelHeight;
    QFont font = interfaceFont(height);
    while (height > minimumPixelHeight && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(--height);
    label->setFont(font);
    label->setText(text);
}

} // namespace zelvan::ui
