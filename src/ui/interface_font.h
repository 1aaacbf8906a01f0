#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace zelvan::ui {

/// The interface font: Noto Sans Arabic, bold, at a height in pixels. It stands in for the
/// Arial and MS Sans Serif faces the windows were drawn with.
QFont interfaceFont(int pixelHeight);

/// The green of the program's texts, RGB (33, 105, 33).
inline constexpr QColor kInterfaceGreen {33, 105, 33};

/// A text label lying on a picture: transparent background, the interface font at the given
/// height, the given colour and alignment, at a fixed place and size.
QLabel *makePictureLabel(QWidget *parent, const char *objectName, const QRect &geometry,
    int pixelHeight, const QColor &colour, Qt::Alignment alignment);

/// The largest pixel height, from pixelHeight down to minimumPixelHeight, at which the text in
/// the interface font is at most room pixels wide; minimumPixelHeight when none is.
int fittedPixelHeight(const QString &text, int room, int pixelHeight, int minimumPixelHeight = 9);

/// Sets the label's text in the interface font at the given height, or smaller when the
/// text would not fit the label's width otherwise (never below minimumPixelHeight). The
/// interface font is wider than the faces the windows were drawn with.
void setFittedText(QLabel *label, const QString &text, int pixelHeight, int minimumPixelHeight = 9);

} // namespace zelvan::ui
