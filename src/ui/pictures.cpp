/*
 * Loads the program's named pictures from compiled-in resources, using a pre-rendered PNG of the
 * exact pixel size when one exists and otherwise drawing the SVG at that size. picture() builds a
 * cache key from name, size and pixel ratio. It then reads the picture's own size, tries the
 * pre-rendered form, falls back to drawing, and may keep the result in QPixmapCache. Most entry
 * points first register the resources once. releaseAllPictures empties that cache, and
 * releasePrerenderedPages hands the span of PNG data to the platform layer.
 */
#include "pictures.h"

#include "platform/freed_memory.h"
#include "ui/svg_drawing.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

// Resources compiled into a static library are registered only when asked for by name.
static void initPictureResources()
{
    // The static's initialiser runs only on the first call, so later calls do not register the two
    // resource files again.
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        Q_INIT_RESOURCE(prerendered);
        return true;
    }();
    (void)done;
}

namespace zelvan::ui {

namespace {

QString prerenderedPath(const QString &form)
{
    return QStringLiteral(":/prerendered/%1.png").arg(form);
}

// The picture's own size, read from the header of its pre-rendered PNG: no SVG is parsed.
QSize ownSize(const QString &name)
{
    // Invalid sizes are stored too, so a name with neither a PNG nor an SVG is not searched for
    // again.
    static QHash<QString, QSize> known;
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    QSize size = QImageReader(prerenderedPath(name), "png").size();
    if (!size.isValid() && QFileInfo::exists(picturePath(name))) {
        const QSvgRenderer renderer(picturePath(name));
        if (renderer.isValid())
            size = renderer.defaultSize();
    }
    known.insert(name, size);
    return size;
}

// The pre-rendered form of exactly this many pixels, null when the build made none.
QImage prerendered(const QString &name, QSize own, QSize pixels)
{
    QString form;
    // With an own size of 32x32, 64x64 pixels reads "name@2x" and 48x48 reads "name@48x48".
    if (pixels == own)
        form = name;
    else if (pixels == own * 2)
        form = name + QStringLiteral("@2x");
    else
        form = QStringLiteral("%1@%2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
    // A missing form reads as a null image, without a warning.
    QImageReader reader(prerenderedPath(form), "png");
    return reader.read();
}

} // namespace

QStringList pictureNames()
{
    initPictureResources();
    QStringList names;
    QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.svg")}, QDir::Files);
    while (it.hasNext())
        names << QFileInfo(it.next()).completeBaseName();
    // D1..D7 and M1..M12 in their numeric order: a trailing number sorts by its value.
    const auto split = [](const QString &name) {
        // Splits off the trailing digits: "M12" gives ("M", 12) and "M2" gives ("M", 2), so M2
        // sorts first. A name with no digits gets 0.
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
    return ownSize(name);
}

void renderPicture(QPainter &painter, const QString &name, const QRectF &target)
{
    initPictureResources();
    QSvgRenderer renderer(picturePath(name));
    if (renderer.isValid())
        renderer.render(&painter, target);
}

QImage drawPictureFromSvg(const QString &name, QSize pixels)
{
    initPictureResources();
    // Some forms (the about window's face) are only pre-rendered: no SVG to look for.
    if (pixels.isEmpty() || !QFileInfo::exists(picturePath(name)))
        return {};
    QSvgRenderer renderer(picturePath(name));
    if (!renderer.isValid())
        return {};
    return drawSvg(renderer, pixels);
}

QPixmap picture(const QString &name, QSize size, qreal devicePixelRatio, PictureCaching caching)
{
    initPictureResources();
    // A ratio of zero or below is treated as 1.
    if (devicePixelRatio <= 0)
        devicePixelRatio = 1.0;
    // The ratio is part of the key, so the same logical size at 1x and 2x is cached separately.
    const QString key = QStringLiteral("zelvan-picture:%1:%2x%3@%4")
                            .arg(name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    // A cached pixmap is returned whatever the caching argument says; that argument only decides
    // whether a new one is stored.
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    const QSize own = ownSize(name);
    // Unknown pictures yield a null pixmap before any drawing is tried.
    if (!own.isValid())
        return {};
    // An empty requested size means the picture's own size.
    if (size.isEmpty())
        size = own;
    // Rounds to whole pixels, so 20x20 at a ratio of 1.5 asks for 30x30.
    const QSize pixels(int(std::lround(size.width() * devicePixelRatio)),
        int(std::lround(size.height() * devicePixelRatio)));
    QImage image = prerendered(name, own, pixels);
    if (image.isNull())
        image = drawPictureFromSvg(name, pixels);
    if (image.isNull())
        return {};
    pixmap = QPixmap::fromImage(std::move(image));
    // Marks the pixmap so it lays out at the logical size, not at its pixel size.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    if (caching == PictureCaching::Cached)
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void releaseAllPictures()
{
    QPixmapCache::clear();
}

void releasePrerenderedPages()
{
    initPictureResources();
    // The PNG files lie one after the other in the compiled-in resource data.
    const uchar *first = nullptr;
    // The span runs from the lowest start to the highest end among all pre-rendered files.
    const uchar *end = nullptr;
    QDirIterator it(QStringLiteral(":/prerendered"), QDir::Files);
    while (it.hasNext()) {
        const QResource resource(it.next());
        // Invalid or empty resources are skipped so they do not widen the span.
        if (!resource.isValid() || resource.data() == nullptr || resource.size() <= 0)
            continue;
        const uchar *data = resource.data();
        first = first == nullptr ? data : std::min(first, data);
        end = std::max(end, data + resource.size());
    }
    if (first != nullptr)
        platform::releaseReadOnlyPages(first, std::size_t(end - first));
}

QPixmap weekdayPicture(int weekday, qreal devicePixelRatio)
{
    // Days outside 1..7 give a null pixmap, and the picture's own size is used.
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
    // Adds one pixmap per listed side, so the icon can offer each of those sizes.
    for (const int side : kProgramIconSides)
        icon.addPixmap(picture(QStringLiteral("icon"), QSize(side, side)));
    return icon;
}

} // namespace zelvan::ui
