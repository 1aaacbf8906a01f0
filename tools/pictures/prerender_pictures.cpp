// Pre-renders the program's pictures at build time, so that a start decodes a PNG where it
// would otherwise draw an SVG.
//
//   zelvan_prerender_pictures OUT_DIR SVG...
//
// For every SVG, OUT_DIR receives NAME.png (the picture at its own size), NAME@2x.png (at twice
// that, for scaled screens) and, for the program icon, NAME@SIDExSIDE.png at each icon size.
// The about window's face, the about picture with the publisher's addresses written on it (a
// fixed text, known when building), becomes about_face.png and about_face@2x.png.
// OUT_DIR/prerendered.qrc lists them all under the resource prefix "/prerendered". A picture
// that is opaque everywhere is stored without its alpha channel: a smaller file, decoded
// straight into the format an opaque pixmap keeps. A file whose bytes did not change is not
// written again.
#include "ui/about_addresses.h"
#include "ui/pictures.h"
#include "ui/svg_drawing.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString &what)
{
    std::fprintf(stderr, "zelvan_prerender_pictures: %s\n", qPrintable(what));
    return 1;
}

bool opaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

QByteArray encodePng(QImage image)
{
    if (opaque(image))
        image = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return {};
    return bytes;
}

// Writes the file only when its bytes differ; an unchanged file is touched, so that the build
// step counts as done.
bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) {
        file.close();
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    }
    file.close();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return fail(QStringLiteral("usage: zelvan_prerender_pictures OUT_DIR SVG..."));
    const QDir out(args.first());
    if (!QDir().mkpath(out.path()))
        return fail(QStringLiteral("cannot create %1").arg(out.path()));

    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
                                 "<qresource prefix=\"/prerendered\">\n");
    for (const QString &svg : args.mid(1)) {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            return fail(QStringLiteral("cannot read %1").arg(svg));
        const QString name = QFileInfo(svg).completeBaseName();
        const QSize own = renderer.defaultSize();
        QList<std::pair<QString, QSize>> forms
            = {{name + QStringLiteral(".png"), own}, {name + QStringLiteral("@2x.png"), own * 2}};
        if (name == QLatin1String("icon")) {
            for (const int side : zelvan::ui::kProgramIconSides)
                forms.append({QStringLiteral("icon@%1x%1.png").arg(side), QSize(side, side)});
        }
        const bool about = name == QLatin1String("about");
        if (about) {
            forms.append({QStringLiteral("about_face.png"), own});
            forms.append({QStringLiteral("about_face@2x.png"), own * 2});
        }
        for (const auto &[file, pixels] : forms) {
            QImage image = zelvan::ui::drawSvg(renderer, pixels);
            if (about && file.startsWith(QLatin1String("about_face"))) {
                QPainter painter(&image);
                painter.scale(
                    qreal(pixels.width()) / own.width(), qreal(pixels.height()) / own.height());
                zelvan::ui::writeAboutAddresses(painter);
            }
            const QByteArray png = encodePng(image);
            if (png.isEmpty() || !writeIfChanged(out.filePath(file), png))
                return fail(QStringLiteral("cannot write %1").arg(out.filePath(file)));
            qrc += QStringLiteral("    <file>%1</file>\n").arg(file);
        }
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    if (!writeIfChanged(out.filePath(QStringLiteral("prerendered.qrc")), qrc.toUtf8()))
        return fail(QStringLiteral("cannot write the resource list"));
    return 0;
}
