/*
 * Draws the text once into a pixmap, then slides that pixmap one pixel to the right on each timer
 * step, so each paint only fills black and blits. renderText reads height() and start() reads
 * width(), so start() is meant for a band that already has its size.
 */
#include "ui/scroll_band.h"

#include "ui/interface_font.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace zelvan::ui {

ScrollBand::ScrollBand(const QString &text, int pixelHeight, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setFont(interfaceFont(pixelHeight));
    setAccessibleName(text); // painted, so a screen reader needs it as the name
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kStepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &ScrollBand::step);
}

void ScrollBand::start()
{
    renderText();
    // The text's right edge sits at the band's right edge, where right-to-left text begins. For
    // example, a band 300 wide and a text 120 wide give a left edge of 180.
    m_left = width() - m_textWidth;
    m_timer.start();
    update();
}

void ScrollBand::renderText()
{
    const QFontMetrics metrics(font());
    m_textWidth = metrics.horizontalAdvance(m_text) + 1;
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels, and its ratio is set so that it draws at the logical
    // size.
    m_rendered = QPixmap(QSize(m_textWidth, height()) * ratio);
    m_rendered.setDevicePixelRatio(ratio);
    m_rendered.fill(Qt::black);
    QPainter painter(&m_rendered);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.setLayoutDirection(Qt::RightToLeft);
    QTextOption option(Qt::AlignRight | Qt::AlignVCenter);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(QRectF(0, 0, m_textWidth, height()), m_text, option);
}

void ScrollBand::step()
{
    ++m_left;
    // Once the left edge has passed the right end, the text restarts wholly outside the left edge.
    // With 300 and 120, one round runs from -120 to 301: 421 steps of 20 ms, about 8.4 s.
    if (m_left > width())
        m_left = -m_textWidth;
    update();
}

void ScrollBand::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_rendered.isNull())
        painter.drawPixmap(m_left, 0, m_rendered);
}

} // namespace zelvan::ui
