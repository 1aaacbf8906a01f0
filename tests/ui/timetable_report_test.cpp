// The printed timetables: every report in both variants is one A4 page whose text holds the
// listed dates and times; the coloured variant has its navy frame and red headings, the plain
// one nothing but black and grey outside the emblem.
#include "ui/timetable_report.h"

#include "support/temp_dir.h"
#include "support/year_table.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::ReportVariant;

// Writes each report variant to a PDF and checks it with the external pdfinfo and pdftotext tools,
// then paints the same reports onto an image and counts pixels by colour in fixed regions. The
// month and Ramadan builders are passed around as function pointers, so each check works on a
// freshly built report. Because run returns an empty string whenever a tool fails, a missing tool
// shows up as failed expectations that print empty output, not as a crash. Page size, page count
// and listed texts come from the PDF; the colour rules come only from the drawn image.
TimetableReport monthReport()
{
    TimetableListing listing(TimetableKind::Month, yearTable(),
        {SummerWindow("1", "14", "3", "10", "11"), DefaultRamadanFirstDay()},
        DateTime::fromDate(2026, 8, 22));
    return listing.report("بنغازي");
}

TimetableReport ramadanReport()
{
    // Ramadan begins on 15 December 2029, so its 30 days run 17 days to 12/31 and 13 more to
    // 01/13, which is why the expectations below mix both years and the "2030 - 2029" label.
    TimetableListing listing(TimetableKind::Ramadan, yearTable(),
        {SummerWindow(), DateTime::fromDate(2029, 12, 15)}, DateTime::fromDate(2029, 12, 20));
    return listing.report("طرابلس");
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Empty output when the tool fails to start, runs past 60000 ms or exits non-zero; the
    // caller's contains checks then fail and print that empty text.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Variant {
    const char *name;
    TimetableReport (*report)();
    ReportVariant variant;
    QStringList texts; // found in the page's text
};

TEST(TimetableReport, EveryVariantIsOneA4PageWithTheListedTimes)
{
    const TempDir dir;
    const Variant variants[] = {
        {"month coloured", monthReport, ReportVariant::Coloured,
            {"08/22", "04:10", "12:20", "00:30"}},
        {"month plain", monthReport, ReportVariant::Plain, {"08/22", "04:10", "19:00"}},
        {"ramadan coloured", ramadanReport, ReportVariant::Coloured,
            {"12/15", "01/13", "05:40", "06:00", "2030 - 2029"}},
        {"ramadan plain", ramadanReport, ReportVariant::Plain, {"12/31", "01/01", "06:00"}},
    };
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.name);
        const QString file
            = QString::fromStdString((dir / (std::string(v.name) + ".pdf")).string());
        // ASSERT ends the whole loop at the first variant that cannot be written, since the tools
        // would have no file to read.
        ASSERT_TRUE(ui::writeTimetablePdf(file, v.report(), v.variant));
        const QString info = run(QStringLiteral("pdfinfo"), {file});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
        // -layout keeps each listed line's columns together and the trailing "-" sends the text to
        // standard output, which run captures.
        const QString text = run(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        for (const QString &expected : v.texts)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

// The page drawn on an image of 4 pixels per millimetre.
QImage drawn(const TimetableReport &report, ReportVariant variant)
{
    // 760 by 1108 pixels at 4 per millimetre is a 190 by 277 mm area; the white fill makes every
    // undrawn pixel count as neither navy, red nor coloured.
    QImage image(760, 1108, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ui::drawTimetableReport(painter, image.width(), image.height(), report, variant);
    painter.end();
    return image;
}

struct Colours {
    int navy = 0; // pixels of the frame lines' navy
    int red = 0; // pixels of the red headings
    int coloured = 0; // pixels that are neither black, white nor grey
};

Colours coloursOf(const QImage &image, const QRect &area)
{
    Colours colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three tests are independent, so a saturated navy pixel also adds to coloured;
            // the counts are tallies per rule, not a split of the area.
            if (c.blue() > 90 && c.red() < 60 && c.green() < 60)
                ++colours.navy;
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                ++colours.red;
            if (c.hsvSaturation() > 40 && c.value() > 30)
                ++colours.coloured;
        }
    return colours;
}

TEST(TimetableReport, PlainVariantKeepsOnlyBlackOutsideTheEmblem)
{
    for (TimetableReport (*report)() : {monthReport, ramadanReport}) {
        const TimetableReport r = report();
        SCOPED_TRACE(r.city);
        const QRect topLine(100, 0, 560, 2);
        const QRect titleTexts(100, 15, 560, 130);
        // The strip at x 100 to 759 above y 100, together with this band from y 100 down, covers
        // every pixel except the 100 by 100 square at the top left, which is checked on its own.
        const QRect belowEmblem(0, 100, 760, 1008);

        const QImage coloured = drawn(r, ReportVariant::Coloured);
        EXPECT_GT(coloursOf(coloured, topLine).navy, 500);
        EXPECT_GT(coloursOf(coloured, titleTexts).red, 200);
        EXPECT_GT(coloursOf(coloured, belowEmblem).coloured, 10000);

        const QImage plain = drawn(r, ReportVariant::Plain);
        EXPECT_EQ(coloursOf(plain, topLine).navy, 0);
        EXPECT_EQ(coloursOf(plain, titleTexts).red, 0);
        EXPECT_EQ(coloursOf(plain, QRect(100, 0, 660, 100)).coloured, 0);
        EXPECT_EQ(coloursOf(plain, belowEmblem).coloured, 0);
        // The emblem stays, in colour.
        EXPECT_GT(coloursOf(plain, QRect(0, 0, 100, 100)).coloured, 500);
    }
}

} // namespace
} // namespace zelvan::test
