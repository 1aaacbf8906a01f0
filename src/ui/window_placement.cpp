/*
 * Small helpers for top-level windows: centring on the work area, a blank title, and a
 * right-to-left mark before a caption.
 */
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace zelvan::ui {

void centreOnScreen(QWidget &window)
{
    // Falls back to the primary screen; with no screen at all the window stays put.
    QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void setBlankTitle(QWidget &window)
{
    window.setWindowTitle(QStringLiteral(" "));
}

QString rightToLeftCaption(const QString &caption)
{
    return QChar(0x200F) + caption;
}

} // namespace zelvan::ui
