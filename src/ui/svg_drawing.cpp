/*
 * One rendering routine that stretches an SVG over a transparent, antialiased image of exactly the
 * given pixel size.
 */
#include "ui/svg_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zelvan::ui {

QImage drawSvg(QSvgRenderer &renderer, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

} // namespace zelvan::ui
