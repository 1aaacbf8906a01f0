/*
 * Paints a button from its face pictures, asked for at the button's current size and device pixel
 * ratio. With no usable picture it draws a rounded green shape instead. The hover state comes from
 * enter and leave events and is only used while painting.
 */
#include "ui/shape_button.h"

#include "ui/pictures.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

namespace zelvan::ui {

namespace {

const QColor kGreen(33, 105, 33);

} // namespace

ShapeButton::ShapeButton(const QString &caption, int captionPixels, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(caption);
    QFont captionFont(QStringLiteral("Noto Sans Arabic"));
    captionFont.setPixelSize(captionPixels);
    captionFont.setBold(true);
    setFont(captionFont);
    setCursor(Qt::PointingHandCursor);
    // NoFocus keeps the button out of keyboard focus and the Tab chain.
    setFocusPolicy(Qt::NoFocus);
}

void ShapeButton::setFace(const ButtonFace &face)
{
    m_face = face;
    update();
}

QSize ShapeButton::sizeHint() const
{
    // A fixed hint, whatever the caption.
    return {94, 34};
}

void ShapeButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ShapeButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ShapeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect();

    QPixmap face;
    if (!m_face.pictureName.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        // Pressed takes precedence over hover, and hover counts only while enabled. A missing
        // variant gives a null pixmap, which falls back to the plain face; if that is null too,
        // the drawn shape is used.
        if (isDown())
            face = picture(m_face.pictureName + QStringLiteral("_down"), area.size(), ratio);
        else if (m_hovered && isEnabled())
            face = picture(m_face.pictureName + QStringLiteral("_hover"), area.size(), ratio);
        if (face.isNull())
            face = picture(m_face.pictureName, area.size(), ratio);
    }
    if (!face.isNull()) {
        painter.drawPixmap(area, face);
    } else {
        QPainterPath shape;
        // The half-pixel inset keeps the antialiased edge inside the widget.
        shape.addRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter.fillPath(shape, isDown() ? kGreen.darker(130) : kGreen);
    }

    painter.setPen(isEnabled() ? QColor(Qt::white) : QColor(220, 220, 220));
    painter.setFont(font());
    // While pressed, the caption shifts one pixel right and down.
    const QRect textArea = isDown() ? area.translated(1, 1) : area;
    painter.drawText(textArea, Qt::AlignCenter, text());
}

} // namespace zelvan::ui
