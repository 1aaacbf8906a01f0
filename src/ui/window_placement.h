#pragma once

class QWidget;

namespace zelvan::ui {

/// Moves a top-level window, frame included, to the centre of its screen's work area.
void centreOnScreen(QWidget &window);

} // namespace zelvan::ui
