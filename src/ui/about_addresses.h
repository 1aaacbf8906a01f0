#pragma once

class QPainter;

namespace zelvan::ui {

/// Writes the publisher's web address and e-mail address on the about picture's two blank
/// lines (aboutWebAddressLine, aboutEmailLine). The painter's coordinates are those of the
/// picture at its own size, 433 x 305. The build step that pre-renders the pictures draws the
/// about window's whole face with it, and the program draws it at any other size.
void writeAboutAddresses(QPainter &painter);

} // namespace zelvan::ui
