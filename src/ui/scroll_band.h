#pragma once

#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace zelvan::ui {

/// A one-line band of white text on black that moves left to right, one pixel per step, and
/// comes round again from the left once it has passed. The text is laid out right to left.
class ScrollBand final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollBand)

public:
    static constexpr int kStepMilliseconds = 20;

    ScrollBand(const QString &text, int pixelHeight, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    /// Starts moving, with the beginning of the text at the right end of the band.
    void start();
    bool isScrolling() const { return m_timer.isActive(); }
    /// Left edge of the text relative to the band (negative while it has not fully entered).
    int textLeft() const { return m_left; }
    int stepInterval() const { return m_timer.interval(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step();
    void renderText();

    QString m_text;
    QPixmap m_rendered; // the whole line, drawn once
    int m_textWidth = 0;
    int m_left = 0;
    QTimer m_timer;
};

} // namespace zelvan::ui
