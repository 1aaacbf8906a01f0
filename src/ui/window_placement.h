#pragma once

#include <QString>

class QWidget;

namespace zelvan::ui {

/// Moves a top-level window, frame included, to the centre of its screen's work area.
void centreOnScreen(QWidget &window);

/// Gives a window a title bar without text. The title is a blank: with an empty one the
/// window system would be handed the application's name instead.
void setBlankTitle(QWidget &window);

/// A caption as the title bar shows it: a right-to-left mark first, so that window managers
/// that guess a title's direction from its first letter do not draw an Arabic caption that
/// starts with a Latin word out of order.
QString rightToLeftCaption(const QString &caption);

} // namespace zelvan::ui
