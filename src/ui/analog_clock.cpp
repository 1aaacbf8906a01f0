/*
 * Draws the clock hands over the clock-face picture and keeps them current with a single-shot
 * timer re-armed on every tick. showEvent starts the cycle with tick, which reads the time source
 * into m_shown, asks for a repaint and arms the timer for just past the next second; hideEvent
 * stops the timer so a hidden clock does no work. paintEvent only reads m_shown.
 */
#include "ui/analog_clock.h"

#include "ui/pictures.h"

#include <QPainter>

#include <cmath>

namespace zelvan::ui {

namespace {

const QColor kHandNavy(0, 0, 128);
const QColor kSecondRed(220, 0, 0);

// In the rotated frame negative y points to twelve, so the line runs from the tail behind the
// centre out to the tip.
void drawHand(QPainter &painter, qreal angle, qreal length, qreal tail, const QPen &pen)
{
    painter.save();
    painter.rotate(angle);
    painter.setPen(pen);
    painter.drawLine(QPointF(0, tail), QPointF(0, -length));
    painter.restore();
}

} // namespace

AnalogClock::AnalogClock(QWidget *parent)
    : QWidget(parent)
    , m_source([] { return QTime::currentTime(); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnalogClock::tick);
    // Read once here so shownTime has a value before the first show.
    m_shown = m_source();
}

void AnalogClock::setTimeSource(TimeSource source)
{
    m_source = std::move(source);
    // A new source shows at once instead of at the next tick.
    m_shown = m_source();
    update();
}

AnalogClock::HandAngles AnalogClock::handAngles(const QTime &time)
{
    const qreal seconds = time.second();
    const qreal minutes = time.minute() + seconds / 60.0;
    // Example 15:30:00: minutes 30, hours 3 + 0.5 = 3.5, giving hour 105°, minute 180°, second 0°.
    const qreal hours = (time.hour() % 12) + minutes / 60.0;
    return {hours * 30.0, minutes * 6.0, seconds * 6.0};
}

void AnalogClock::showEvent(QShowEvent *event)
{
    tick();
    QWidget::showEvent(event);
}

void AnalogClock::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void AnalogClock::tick()
{
    m_shown = m_source();
    update();
    armForNextSecond();
}

void AnalogClock::armForNextSecond()
{
    // A few milliseconds past the next whole second, so the hands never lag a second behind.
    const int msec = QTime::currentTime().msec();
    // Example: at msec 250 the timer waits 755 ms and fires 5 ms after the next second. The wait
    // follows the local clock, not the time source.
    m_timer.start(1000 - msec + 5);
}

void AnalogClock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture(QStringLiteral("clock_face"), size(), devicePixelRatioF()));

    // The face is drawn for 121 x 97; the hands follow it when the widget has another size.
    const qreal sx = width() / 121.0;
    // Example: at 242 x 194 both factors are 2; the radius takes the smaller factor so the hands
    // stay inside a stretched face.
    const qreal sy = height() / 97.0;
    painter.translate(clockFaceCentre.x() * sx, clockFaceCentre.y() * sy);
    const qreal radius = clockFaceHandRadius * std::min(sx, sy);

    const HandAngles angles = handAngles(m_shown);
    QPen handPen(kHandNavy, 3, Qt::SolidLine, Qt::RoundCap);
    drawHand(painter, angles.hour, radius * 0.55, 0, handPen);
    drawHand(painter, angles.minute, radius * 0.85, 0, handPen);
    // Only the second hand has a tail, 18% of the radius, behind the centre.
    drawHand(painter, angles.second, radius * 0.95, radius * 0.18, QPen(kSecondRed, 1));

    painter.setPen(Qt::NoPen);
    painter.setBrush(kHandNavy);
    painter.drawEllipse(QPointF(0, 0), 2.5, 2.5);
}

} // namespace zelvan::ui
