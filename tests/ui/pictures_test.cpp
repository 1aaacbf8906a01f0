// The compiled-in pictures: every one is there at the size its window expects, draws
// something, and leaves the places where windows write their own text light and empty.
#include "ui/pictures.h"

#include <QColor>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::picture;

struct Expected {
    const char *name;
    QSize size;
};

const Expected kPictures[] = {
    {"main_background", {670, 485}},
    {"D1", {71, 31}},
    {"D2", {71, 31}},
    {"D3", {71, 31}},
    {"D4", {71, 31}},
    {"D5", {71, 31}},
    {"D6", {71, 31}},
    {"D7", {71, 31}},
    {"M1", {98, 32}},
    {"M2", {98, 32}},
    {"M3", {98, 32}},
    {"M4", {98, 32}},
    {"M5", {98, 32}},
    {"M6", {98, 32}},
    {"M7", {98, 32}},
    {"M8", {98, 32}},
    {"M9", {98, 32}},
    {"M10", {98, 32}},
    {"M11", {98, 32}},
    {"M12", {98, 32}},
    {"button_menu", {104, 45}},
    {"button_menu_hover", {104, 45}},
    {"button_menu_down", {104, 45}},
    {"button_small", {89, 34}},
    {"button_small_hover", {89, 34}},
    {"button_small_down", {89, 34}},
    {"clock_face", {121, 97}},
    {"about", {433, 305}},
    {"exit_confirm", {240, 130}},
    {"hibernate_notice", {333, 145}},
    {"update_notice", {436, 208}},
    {"athan_background", {381, 320}},
    {"muezzin_background", {255, 332}},
    {"sound_off", {50, 50}},
    {"sound_on", {50, 50}},
    {"options_background", {601, 525}},
    {"preview_play", {42, 35}},
    {"preview_stop", {42, 35}},
    {"city_map", {385, 308}},
    {"icon", {256, 256}},
    {"timetable_month_header", {522, 81}},
    {"timetable_ramadan_header", {522, 81}},
    {"timetable_emblem", {80, 80}},
    {"report_month_title", {718, 181}},
    {"report_month_detail", {718, 25}},
    {"report_month_summary", {718, 57}},
    {"report_ramadan_title", {718, 189}},
    {"report_ramadan_detail", {718, 25}},
    {"report_ramadan_summary", {718, 57}},
    {"dua_background", {236, 186}},
    {"dua_close", {18, 17}},
    {"dua_pin", {18, 17}},
    {"dua_pinned", {18, 17}},
    {"dua_copy", {18, 17}},
    {"dua_print", {18, 17}},
};

// Opaque pixels of more than one colour: the renderer drew shapes, not an empty canvas.
bool drewSomething(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
    return colours.size() > 1;
}

// The darkest pixel of an area, as HSL lightness (0 black .. 255 white).
int darkestIn(const QImage &image, const QRect &area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, QColor(image.pixel(x, y)).lightness());
    return darkest;
}

TEST(Pictures, EveryPictureIsCompiledInAtItsSizeAndDrawsSomething)
{
    QStringList expectedNames;
    for (const Expected &e : kPictures) {
        const QString name = QString::fromLatin1(e.name);
        expectedNames << name;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(ui::pictureSize(name), e.size);
        const QPixmap pixmap = picture(name);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), e.size);
        EXPECT_TRUE(drewSomething(pixmap.toImage()));
    }
    QStringList names = ui::pictureNames();
    std::sort(names.begin(), names.end());
    expectedNames.sort();
    EXPECT_EQ(names, expectedNames) << "a picture was added or removed without updating this list";
}

TEST(Pictures, DrawsAtTheRequestedSizeAndPixelRatio)
{
    const QPixmap stretched = picture(QStringLiteral("button_small"), QSize(94, 34));
    EXPECT_EQ(stretched.size(), QSize(94, 34));

    const QPixmap sharp = picture(QStringLiteral("clock_face"), {}, 2.0);
    EXPECT_EQ(sharp.size(), QSize(242, 194));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(121, 97));
}

TEST(Pictures, UnknownNamesGiveNothing)
{
    EXPECT_TRUE(picture(QStringLiteral("no_such_picture")).isNull());
    EXPECT_FALSE(ui::pictureSize(QStringLiteral("no_such_picture")).isValid());
    for (const int outside : {-1, 0, 8})
        EXPECT_TRUE(ui::weekdayPicture(outside).isNull()) << outside;
    for (const int outside : {-1, 0, 13})
        EXPECT_TRUE(ui::hijriMonthPicture(outside).isNull()) << outside;
}

// Each weekday and month picture carries its own name: all differ from one another, and
// each is the D or M picture of its number.
TEST(Pictures, WeekdayAndMonthPicturesAreDistinctAndNumbered)
{
    QSet<QByteArray> seen;
    const auto bytes = [](const QPixmap &p) {
        const QImage image = p.toImage().convertToFormat(QImage::Format_ARGB32);
        return QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    };
    for (int day = 1; day <= 7; ++day) {
        const QPixmap p = ui::weekdayPicture(day);
        EXPECT_EQ(bytes(p), bytes(picture(QStringLiteral("D%1").arg(day)))) << day;
        seen.insert(bytes(p));
    }
    for (int month = 1; month <= 12; ++month) {
        const QPixmap p = ui::hijriMonthPicture(month);
        EXPECT_EQ(bytes(p), bytes(picture(QStringLiteral("M%1").arg(month)))) << month;
        seen.insert(bytes(p));
    }
    EXPECT_EQ(seen.size(), 19);
}

// The windows lay transparent labels with black or green text on these places: the picture
// must keep them light and free of lines or texts of its own.
TEST(Pictures, PlacesOfTheWindowsOwnTextsStayLight)
{
    struct Case {
        const char *picture;
        QRect place;
    };
    const Case cases[] = {
        {"main_background", {277, 105, 118, 48}}, // city
        {"main_background", {31, 31, 101, 20}}, // Gregorian date
        {"main_background", {31, 87, 101, 20}}, // Hijri date
        {"main_background", {32, 223, 51, 20}}, // the six times and their letters
        {"main_background", {32, 258, 51, 20}}, {"main_background", {32, 294, 51, 20}},
        {"main_background", {32, 329, 51, 20}}, {"main_background", {32, 365, 51, 20}},
        {"main_background", {32, 401, 51, 20}}, {"main_background", {5, 223, 24, 27}},
        {"main_background", {5, 401, 24, 27}},
        {"main_background", {235, 354, 203, 24}}, // elapsed and remaining
        {"main_background", {235, 378, 203, 24}}, {"main_background", {235, 406, 203, 24}},
        {"main_background", {235, 430, 203, 24}}, {"about", ui::aboutWebAddressLine},
        {"about", ui::aboutEmailLine}, {"exit_confirm", {16, 29, 208, 29}},
        {"city_map", {99, 214, 187, 53}}, // the title and the chosen city
        {"timetable_ramadan_header", {366, 30, 141, 22}}, // the first day of Ramadan
        {"report_month_title", {120, 20, 480, 90}}, // the title lines
        {"report_ramadan_title", {120, 20, 480, 110}},
        {"update_notice", {128, 32, 184, 19}}, // version
        {"update_notice", {40, 67, 272, 78}}, // announcement
    };
    for (const Case &c : cases) {
        const QImage image = picture(QString::fromLatin1(c.picture)).toImage();
        EXPECT_GE(darkestIn(image, c.place), 170)
            << c.picture << " at " << c.place.x() << "," << c.place.y();
    }
}

// The icon carries three sizes (every window's _NET_WM_ICON holds each of them); the tray's
// and the window list's smaller sizes are scaled from them.
TEST(Pictures, ProgramIconHasThreeSizesAndServesSmallerOnes)
{
    const QIcon icon = ui::programIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize> {{32, 32}, {64, 64}, {128, 128}}));
    for (const int side : {16, 22, 24, 48})
        EXPECT_TRUE(drewSomething(icon.pixmap(side).toImage())) << side;
}

// The largest difference in any channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])),
                std::abs(qGreen(p[col]) - qGreen(q[col])), std::abs(qBlue(p[col]) - qBlue(q[col])),
                std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
    }
    return largest;
}

// Every picture is compiled in pre-rendered at its size and at twice it, and the program
// icon at each of its sizes; each form has the pixels the SVG draws at that size.
TEST(Pictures, PrerenderedFormsMatchTheSvgDrawing)
{
    for (const QString &name : ui::pictureNames()) {
        SCOPED_TRACE(name.toStdString());
        const QSize own = ui::pictureSize(name);
        QList<std::pair<QString, QSize>> forms
            = {{name, own}, {name + QStringLiteral("@2x"), own * 2}};
        if (name == QLatin1String("icon"))
            for (const int side : ui::kProgramIconSides)
                forms.append({QStringLiteral("icon@%1x%1").arg(side), QSize(side, side)});
        for (const auto &[form, pixels] : forms) {
            const QImage stored(QStringLiteral(":/prerendered/%1.png").arg(form));
            ASSERT_FALSE(stored.isNull()) << form.toStdString();
            ASSERT_EQ(stored.size(), pixels) << form.toStdString();
            EXPECT_LE(largestDifference(stored, ui::drawPictureFromSvg(name, pixels)), 2)
                << form.toStdString();
        }
    }
}

// At its own size and ratio 1 or 2 a window gets the pre-rendered form; other sizes and
// ratios are drawn from the SVG at their own pixels.
TEST(Pictures, OwnSizeComesPrerenderedOtherSizesFromTheSvg)
{
    const QString name = QStringLiteral("athan_background");
    const QSize own = ui::pictureSize(name);
    for (const qreal ratio : {1.0, 2.0}) {
        const QString form = ratio == 1.0 ? name : name + QStringLiteral("@2x");
        const QImage stored(QStringLiteral(":/prerendered/%1.png").arg(form));
        const QImage got = picture(name, own, ratio).toImage();
        EXPECT_EQ(largestDifference(got, stored), 0) << ratio;
    }
    const struct {
        QSize size;
        qreal ratio;
        QSize pixels;
    } drawn[] = {{{200, 100}, 1.0, {200, 100}}, {own, 1.5, {572, 480}}, {own, 1.25, {476, 400}}};
    for (const auto &c : drawn) {
        const QPixmap got = picture(name, c.size, c.ratio);
        ASSERT_EQ(got.size(), c.pixels) << c.ratio;
        EXPECT_EQ(got.devicePixelRatio(), c.ratio);
        EXPECT_EQ(largestDifference(got.toImage(), ui::drawPictureFromSvg(name, c.pixels)), 0);
    }
}

// A one-off picture leaves the cache as it was; a released picture is made afresh.
TEST(Pictures, UncachedAndReleasedPicturesLeaveTheCache)
{
    const QString name = QStringLiteral("exit_confirm");
    ui::releaseAllPictures();
    const QPixmap once = picture(name, {}, 1.0, ui::PictureCaching::Uncached);
    const QPixmap cached = picture(name);
    EXPECT_NE(cached.cacheKey(), once.cacheKey()) << "the one-off picture was cached";
    EXPECT_EQ(picture(name).cacheKey(), cached.cacheKey());
    EXPECT_EQ(picture(name, {}, 1.0, ui::PictureCaching::Uncached).cacheKey(), cached.cacheKey())
        << "an uncached request still finds a picture the cache holds";

    const QPixmap sharp = picture(name, {}, 2.0);
    ui::releaseAllPictures();
    EXPECT_NE(picture(name).cacheKey(), cached.cacheKey());
    EXPECT_NE(picture(name, {}, 2.0).cacheKey(), sharp.cacheKey());
}

TEST(Pictures, DecodeTheSameAfterTheirFilePagesAreGivenBack)
{
    for (const QString &name : {QStringLiteral("main_background"), QStringLiteral("D4")}) {
        const QImage before = picture(name, {}, 1.0, ui::PictureCaching::Uncached).toImage();
        ui::releaseAllPictures();
        ui::releasePrerenderedPages();
        EXPECT_EQ(picture(name, {}, 1.0, ui::PictureCaching::Uncached).toImage(), before)
            << name.toStdString();
    }
}

} // namespace
} // namespace zelvan::test
