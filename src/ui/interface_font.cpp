#include "ui/interface_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

namespace zelvan::ui {

QFont interfaceFont(int pixelHeight)
{
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

QLabel *makePictureLabel(QWidget *parent, const char *objectName, const QRect &geometry,
    int pixelHeight, const QColor &colour, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(geometry);
    label->setFont(interfaceFont(pixelHeight));
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void setFittedText(QLabel *label, const QString &text, int pixelHeight, int minimumPixelHeight)
{
    const int room = label->contentsRect().width();
    int height = pixelHeight;
    QFont font = interfaceFont(height);
    while (height > minimumPixelHeight && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(--height);
    label->setFont(font);
    label->setText(text);
}

} // namespace zelvan::ui
