// Draws the program's pictures from the compiled-in resource.
//
//   zelvan_render_pictures OUT_DIR [--scale N] [--icons ICON_DIR] [--sheet SHEET_PNG]
//
// OUT_DIR receives NAME.png for every picture at N times its size (default 1).
// ICON_DIR receives hicolor/SIZExSIZE/apps/zelvan.png for the standard icon sizes.
// SHEET_PNG is a contact sheet: every picture at its size, labelled with its name.
#include "ui/pictures.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>

namespace {

// Prints the message after the tool's name on standard error and returns 1, so that main can hand
// it straight back as the exit status.
int fail(const char *what)
{
    std::fprintf(stderr, "zelvan_render_pictures: %s\n", what);
    return 1;
}

// Places every picture in rows 1400 pixels wide, starting each slot 16 pixels after the last and
// moving to a new row when the slot and its gap would pass the right edge. Each row is as tall as
// its tallest picture plus an 18 pixel caption band and a gap. For example, pictures 600 and 500
// wide fill x 16 to 1148, and a third one 300 wide would end at 1464, so it starts the next row.
QImage contactSheet(const QStringList &names)
{
    constexpr int width = 1400;
    constexpr int gap = 16;
    constexpr int caption = 18;
    // Lay out row by row, largest pictures first so the main window leads.
    QStringList order = names;
    // The stable sort keeps pictures of equal area in the order pictureNames gave them.
    std::stable_sort(order.begin(), order.end(), [](const QString &a, const QString &b) {
        const QSize sa = zelvan::ui::pictureSize(a), sb = zelvan::ui::pictureSize(b);
        return sa.width() * sa.height() > sb.width() * sb.height();
    });
    struct Place {
        QString name;
        QPoint at;
    };
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const auto captionOf = [](const QString &name, QSize size) {
        return QStringLiteral("%1  %2x%3").arg(name).arg(size.width()).arg(size.height());
    };
    QList<Place> places;
    int x = gap, y = gap, rowHeight = 0;
    for (const QString &name : order) {
        const QSize size = zelvan::ui::pictureSize(name);
        // A slot is as wide as its picture or its caption, whichever is wider, measured with the
        // same font the captions are drawn in.
        const int w = std::max(size.width(), metrics.horizontalAdvance(captionOf(name, size)));
        if (x + w + gap > width) {
            x = gap;
            y += rowHeight + caption + gap;
            rowHeight = 0;
        }
        places.append({name, QPoint(x, y)});
        x += w + gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The sheet ends one caption band and one gap below the tallest picture of the last row.
    const int height = y + rowHeight + caption + gap;

    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(QColor(0xee, 0xee, 0xea));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    for (const Place &place : places) {
        const QPixmap pixmap = zelvan::ui::picture(place.name);
        painter.drawPixmap(place.at, pixmap);
        painter.setPen(QColor(0x44, 0x44, 0x44));
        // The caption sits 2 pixels under the drawn pixmap and shows the size the pixmap came out
        // at.
        painter.drawText(QRect(place.at.x(), place.at.y() + pixmap.height() + 2, 300, caption),
            Qt::AlignLeft | Qt::AlignTop, captionOf(place.name, pixmap.size()));
    }
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform so the tool can run without a display; a platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // OUT_DIR must come first; anything starting with "--" there is taken as a missing folder.
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--")))
        return fail(
            "usage: zelvan_render_pictures OUT_DIR [--scale N] [--icons DIR] [--sheet FILE]");

    const QString outDir = args.first();
    qreal scale = 1.0;
    QString iconDir, sheetFile;
    // Options are read in pairs of name and value; an option left without a value at the end is
    // ignored, and a repeated one takes its last value.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--scale"))
            scale = args[i + 1].toDouble();
        else if (args[i] == QLatin1String("--icons"))
            iconDir = args[i + 1];
        else if (args[i] == QLatin1String("--sheet"))
            sheetFile = args[i + 1];
        else
            return fail("unknown option");
    }
    if (scale <= 0)
        return fail("--scale must be a positive number");

    const QStringList names = zelvan::ui::pictureNames();
    if (names.isEmpty())
        return fail("no pictures in the resource");
    if (!QDir().mkpath(outDir))
        return fail("cannot create the output folder");
    for (const QString &name : names) {
        QImage image = zelvan::ui::picture(name, {}, scale).toImage();
        // Resets any device pixel ratio the image carries over from the pixmap, so the file holds
        // plain pixels at the scaled size.
        image.setDevicePixelRatio(1.0);
        if (!image.save(QDir(outDir).filePath(name + QStringLiteral(".png"))))
            return fail("cannot write a picture");
    }
    if (!iconDir.isEmpty()) {
        for (const int side : {16, 22, 32, 48, 64, 128, 256}) {
            const QString dir
                = QDir(iconDir).filePath(QStringLiteral("hicolor/%1x%1/apps").arg(side));
            // mkpath creates the whole hicolor/NxN/apps chain, and the icon is drawn at exactly N
            // by N pixels.
            if (!QDir().mkpath(dir)
                || !zelvan::ui::picture(QStringLiteral("icon"), QSize(side, side))
                        .save(QDir(dir).filePath(QStringLiteral("zelvan.png"))))
                return fail("cannot write an icon");
        }
    }
    // The sheet is drawn at each picture's own size, whatever --scale says.
    if (!sheetFile.isEmpty() && !contactSheet(names).save(sheetFile))
        return fail("cannot write the contact sheet");
    return 0;
}
