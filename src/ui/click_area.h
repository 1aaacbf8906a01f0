#pragma once

#include <QWidget>

namespace zelvan::ui {

/// An invisible click area laid over a picture's link words: a hand cursor, no text of
/// its own, and clicked() when the left button is released inside it.
class ClickArea final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickArea)

public:
    explicit ClickArea(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace zelvan::ui
