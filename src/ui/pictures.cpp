#include "pictures.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

// Resources compiled into a static library are registered only when asked for by name.
static void initPictureResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

namespace zelvan::ui {

QStringList pictureNames()
{
    initPictureResources();
    QStringList names;
    QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.svg")}, QDir::Files);
    while (it.hasNext())
        names << QFileInfo(it.next()).completeBaseName();
    // D1..D7 and M1..M12 in their numeric order: a trailing number sorts by its value.
    const auto split = [](const QString &name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        return std::pair(name.left(digits), name.mid(digits).toInt());
    };
    std::sort(names.begin(), names.end(),
        [&split](const QString &a, const QString &b) { return split(a) < split(b); });
    return names;
}

QString picturePath(const QString &name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QSize pictureSize(const QString &name)
{
    initPictureResources();
    const QSvgRenderer renderer(picturePath(name));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

void renderPicture(QPainter &painter, const QString &name, const QRectF &target)
{
    initPictureResources();
    QSvgRenderer renderer(picturePath(name));
    if (renderer.isValid())
        renderer.render(&painter, target);
}

QPixmap picture(const QString &name, QSize size, qreal devicePixelRatio)
{
    initPictureResources();
    if (devicePixelRatio <= 0)
        devicePixelRatio = 1.0;
    const QString key = QStringLiteral("zelvan-picture:%1:%2x%3@%4")
                            .arg(name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    QSvgRenderer renderer(picturePath(name));
    if (!renderer.isValid())
        return {};
    if (size.isEmpty())
        size = renderer.defaultSize();
    const QSize pixels(int(std::lround(size.width() * devicePixelRatio)),
        int(std::lround(size.height() * devicePixelRatio)));
    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHints(
            QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap weekdayPicture(int weekday, qreal devicePixelRatio)
{
    if (weekday < 1 || weekday > 7)
        return {};
    return picture(QStringLiteral("D%1").arg(weekday), {}, devicePixelRatio);
}

QPixmap hijriMonthPicture(int month, qreal devicePixelRatio)
{
    if (month < 1 || month > 12)
        return {};
    return picture(QStringLiteral("M%1").arg(month), {}, devicePixelRatio);
}

QIcon programIcon()
{
    QIcon icon;
    for (const int side : {16, 22, 32, 48, 64, 128, 256})
        icon.addPixmap(picture(QStringLiteral("icon"), QSize(side, side)));
    return icon;
}

} // namespace zelvan::ui
