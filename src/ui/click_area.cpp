/*
 * An invisible widget with a hand cursor that emits clicked() when a left press is released inside
 * it; it accepts its mouse events so they do not reach its parent.
 */
#include "ui/click_area.h"

#include <QMouseEvent>

namespace zelvan::ui {

ClickArea::ClickArea(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ClickArea::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace zelvan::ui
