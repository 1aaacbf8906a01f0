#pragma once

#include <QTime>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zelvan::ui {

/// An analogue clock on the clock-face picture: navy hour and minute hands 3 pixels wide, a
/// red second hand 1 pixel wide. It runs by itself, redrawing just after each whole second
/// of the time source (the local time unless another source is set).
class AnalogClock final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnalogClock)

public:
    using TimeSource = std::function<QTime()>;

    explicit AnalogClock(QWidget *parent = nullptr);

    void setTimeSource(TimeSource source);
    /// The time the hands show.
    QTime shownTime() const { return m_shown; }

    /// Angles of the hands in degrees clockwise from twelve o'clock.
    struct HandAngles {
        qreal hour, minute, second;
    };
    static HandAngles handAngles(const QTime &time);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void tick();
    void armForNextSecond();

    TimeSource m_source;
    QTimer m_timer;
    QTime m_shown;
};

} // namespace zelvan::ui
