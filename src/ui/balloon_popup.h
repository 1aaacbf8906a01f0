#pragma once

#include "core/ports.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

namespace zelvan::ui {

/// Where a balloon of `size` goes. Beside the tray icon when its place (`anchor`) is known:
/// above it when the icon is in the lower half of the screen, below it otherwise, lined up
/// with the icon's outer edge. Otherwise in the corner of the work area nearest the tray,
/// which is taken to be on the panel that the work area leaves room for (bottom right when
/// nothing tells). Always inside the work area.
QPoint balloonPosition(QSize size, QRect anchor, QRect screen, QRect workArea);

/// The balloon at the tray icon: a small frameless window, right to left, that stays on
/// top without taking the keyboard, shows a text (line breaks kept) with the warning
/// icon or none, and goes away after its time-out, when clicked, or when taken down.
class BalloonPopup final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BalloonPopup)

public:
    /// Widest the text runs before it wraps, in pixels.
    static constexpr int kMaxTextWidth = 300;

    BalloonPopup();

    /// Shows `text` (lines separated by '\n') for `seconds` (none when 0 or less), placed
    /// by `anchor`, the tray icon's place on the screen (empty when unknown). Replaces a
    /// balloon that is showing.
    void showMessage(const QString &text, BalloonIcon icon, int seconds, QRect anchor);
    /// Takes the balloon down, if one is showing.
    void takeDown();

    QString text() const { return m_document.toPlainText(); }
    BalloonIcon icon() const { return m_icon; }
    /// The direction the text is laid out in.
    Qt::LayoutDirection textDirection() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect textRect() const;

    QTextDocument m_document;
    BalloonIcon m_icon = BalloonIcon::None;
    QTimer m_timeout;
};

} // namespace zelvan::ui
