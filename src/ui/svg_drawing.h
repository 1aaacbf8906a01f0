#pragma once

// Drawing an SVG picture to pixels. The program (pictures at sizes no pre-rendered form
// serves) and the build step that pre-renders the pictures share this one drawing, so that
// both give the same pixels.

#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace zelvan::ui {

/// The whole SVG stretched over an image of the given size in pixels, on a transparent
/// ground, antialiased (ARGB32 premultiplied, the format of a raster pixmap).
QImage drawSvg(QSvgRenderer &renderer, QSize pixels);

} // namespace zelvan::ui
