/*
 * Draws a one-page timetable report with QPainter in a fixed coordinate system of tenths of a
 * millimetre, scaled to whatever area the caller passes, and prints it or writes it as a PDF file.
 * drawTimetableReport picks the layout for the report's kind, then paints from the top down: the
 * title band with its texts and the table's header row, one detail band per line, the summary
 * band, and, in the coloured variant, the navy frame. printTimetableReport expects a printer
 * already set up by prepareReportPrinter. writeTimetablePdf sets up its own PDF printer that way
 * and then prints through it.
 */
#include "ui/timetable_report.h"

#include "ui/interface_font.h"
#include "ui/pictures.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <array>
#include <vector>

namespace zelvan::ui {

namespace {

// The page is laid out in tenths of a millimetre; the painter is scaled to them.
constexpr qreal kUnitsPerMm = 10.0;
// The report is 190 mm wide, so kWidth is 1900 units. The height used for scaling is 277 mm, which
// is 2770 units.
constexpr qreal kWidth = kReportArea.width() * kUnitsPerMm;
constexpr qreal kMillimetresPerInch = 25.4;

// The navy frame lines are 2 pixels of the 96-dpi screen the reports were drawn for.
constexpr qreal kNavyLine = 2.0 / 96.0 * kMillimetresPerInch * kUnitsPerMm;
// The navy line comes to 2 / 96 x 254, about 5.3 units, and the emblem to about 212 units square.
// The grid lines are thinner, at 2.5 units.
constexpr qreal kGridLine = 2.5;
const QColor kNavy(0, 0, 128);
const QColor kRed(204, 0, 0);
// The emblem: 80 x 80 pixels of that screen, at the top left of the title band.
constexpr qreal kEmblemSide = 80.0 / 96.0 * kMillimetresPerInch * kUnitsPerMm;

// Band heights in units for the table's header row, each detail line and the summary band. A
// 31-line month takes 480 + 31 x 66 + 150 = 2676 of the 2770 units, and 30 Ramadan lines take 500
// + 1980 + 150 = 2630.
constexpr qreal kHeaderRowHeight = 90;
constexpr qreal kLineHeight = 66;
constexpr qreal kSummaryHeight = 150;

// The geometry of one report kind: the title band's height, which includes the header row; the
// column widths, laid out from the right edge; and the name part that picks the coloured band
// pictures.
struct Layout {
    qreal titleHeight;
    std::vector<qreal> columns; // widths in reading order, from the right
    const char *pictureKind; // "month" or "ramadan"
};

// Ramadan has three fixed columns (230 + 150 + 190 = 570 units) for the weekday, the day of
// Ramadan and the date, then seven equal time columns of (1900 - 570) / 7 = 190 units. The month
// report has eight equal columns of 237.5 units. Both sets add up to kWidth, so the last column
// ends at the row box's left side.
Layout layoutOf(TimetableKind kind)
{
    if (kind == TimetableKind::Ramadan) {
        std::vector<qreal> columns {230, 150, 190};
        columns.insert(columns.end(), 7, (kWidth - 570) / 7);
        return {500, columns, "ramadan"};
    }
    return {480, std::vector<qreal>(8, kWidth / 8), "month"};
}

// Takes the interface font and replaces its size with a pixel size given in report units, since
// the painter is scaled to them.
QFont reportFont(int height)
{
    QFont font = interfaceFont(12);
    font.setPixelSize(height);
    return font;
}

// Arabic texts are laid out right to left; dates, times and years left to right. Left and right
// are the page's own, whatever the text's direction.
void drawText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
    const QColor &colour, Qt::Alignment alignment, bool rightToLeft = true)
{
    painter.setFont(font);
    painter.setPen(colour);
    // AlignAbsolute keeps AlignLeft and AlignRight on the page's sides even for right-to-left
    // text. The forced direction flag decides only how the text itself runs.
    const int direction = rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    painter.drawText(
        box, static_cast<int>(alignment) | Qt::AlignAbsolute | Qt::AlignVCenter | direction, text);
}

struct Piece {
    QString text;
    QFont font;
    bool rightToLeft = true;
};

// Pieces side by side, the first at the right, centred together on the line.
void drawCentredRun(
    QPainter &painter, const QRectF &line, const QColor &colour, const std::vector<Piece> &pieces)
{
    // The total starts at minus one gap, so n pieces are separated by n - 1 gaps. With widths 300
    // and 200 the run is 520 wide: the first box spans centre - 40 to centre + 260, and the second
    // spans centre - 260 to centre - 60.
    constexpr qreal gap = 20;
    std::vector<qreal> widths;
    qreal total = -gap;
    for (const Piece &piece : pieces) {
        widths.push_back(
            QFontMetricsF(piece.font, painter.device()).horizontalAdvance(piece.text) + 4);
        total += widths.back() + gap;
    }
    qreal right = line.center().x() + total / 2;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const QRectF box(right - widths[i], line.top(), widths[i], line.height());
        drawText(painter, box, pieces[i].text, pieces[i].font, colour, Qt::AlignHCenter,
            pieces[i].rightToLeft);
        right -= widths[i] + gap;
    }
}

// One row of the table: a black box with a separator between the columns, and each column's
// text centred in it.
void drawTableRow(QPainter &painter, qreal top, qreal height, const std::vector<qreal> &columns,
    const std::vector<QString> &texts, const QFont &font, bool timesFrom)
{
    // The outer box covers the full width. A separator is drawn at each cell's left edge except
    // the last column's, whose left edge is the box's own side. Texts beyond the column count are
    // ignored, and missing texts leave their cells blank.
    painter.setPen(QPen(Qt::black, kGridLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, top, kWidth, height));
    qreal right = kWidth;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const QRectF cell(right - columns[i], top, columns[i], height);
        if (i + 1 < columns.size()) {
            painter.setPen(QPen(Qt::black, kGridLine));
            painter.drawLine(QPointF(cell.left(), top), QPointF(cell.left(), top + height));
        }
        if (i < texts.size()) {
            // The weekday names are Arabic; the day numbers, dates and times are not.
            const bool arabic = !timesFrom || i == 0;
            drawText(painter, cell, texts[i], font, Qt::black, Qt::AlignHCenter, arabic);
        }
        right -= columns[i];
    }
}

// The Ramadan header puts the weekday and day titles in front of the shared column titles,
// matching the order of lineTexts and the columns of layoutOf.
std::vector<QString> headerTexts(TimetableKind kind)
{
    std::vector<QString> texts;
    if (kind == TimetableKind::Ramadan) {
        texts.push_back(QString::fromUtf8(kWeekdayColumnTitle));
        texts.push_back(QString::fromUtf8(kRamadanDayColumnTitle));
    }
    for (std::string_view title : kTimetableColumnTitles)
        texts.push_back(QString::fromUtf8(title));
    return texts;
}

// Uses the same order as headerTexts: for Ramadan the weekday and day number first, then the date
// and each of the line's times.
std::vector<QString> lineTexts(TimetableKind kind, const TimetableLine &line)
{
    std::vector<QString> texts;
    if (kind == TimetableKind::Ramadan) {
        texts.push_back(QString::fromStdString(line.weekday));
        texts.push_back(QString::number(line.ramadanDay));
    }
    texts.push_back(QString::fromStdString(line.date));
    for (const std::string &time : line.times)
        texts.push_back(QString::fromStdString(time));
    return texts;
}

// All title lines lie above the header row. The month texts end at 320 units and the Ramadan ones
// at 355, while the header row starts at 390 and 410. The month number and the Ramadan year label
// run left to right.
void drawTitleTexts(QPainter &painter, const TimetableReport &report, const QColor &heading)
{
    const QString city = QString::fromStdString(report.city);
    if (report.kind == TimetableKind::Month) {
        drawCentredRun(painter, QRectF(0, 80, kWidth, 100), heading,
            {{QString::fromUtf8(kMonthReportTitle), reportFont(56)}, {city, reportFont(56)}});
        drawCentredRun(painter, QRectF(0, 200, kWidth, 120), heading,
            {{QString::fromUtf8(kMonthReportMonth), reportFont(50)},
                {QString::number(report.month), reportFont(80), false}});
        return;
    }
    drawCentredRun(painter, QRectF(0, 60, kWidth, 100), heading,
        {{QString::fromUtf8(kRamadanReportTitle), reportFont(60)}});
    drawCentredRun(painter, QRectF(0, 165, kWidth, 90), heading,
        {{QString::fromUtf8(kRamadanReportCity), reportFont(52)}, {city, reportFont(52)}});
    drawCentredRun(painter, QRectF(0, 265, kWidth, 90), heading,
        {{QString::fromStdString(report.yearLabel), reportFont(52), false}});
}

void drawSummaryTexts(
    QPainter &painter, qreal top, const TimetableReport &report, const QColor &heading)
{
    // The summary line is inset 40 units on each side, spanning 40 to 1860. The summer note sits
    // at its left end. In the Ramadan report the Eid heading takes the right end, and the Eid time
    // takes a 200-unit box ending 20 units before the heading; a heading 300 wide puts the time
    // between 1340 and 1540.
    const QRectF line(40, top + 25, kWidth - 80, 80);
    drawText(painter, line, QString::fromStdString(report.summerNote), reportFont(38), Qt::black,
        Qt::AlignLeft);
    if (report.kind != TimetableKind::Ramadan)
        return;
    const QString eidHeading = QString::fromUtf8(kEidPrayerHeading);
    const QFont font = reportFont(42);
    const qreal headingWidth
        = QFontMetricsF(font, painter.device()).horizontalAdvance(eidHeading) + 4;
    drawText(painter, QRectF(line.right() - headingWidth, line.top(), headingWidth, line.height()),
        eidHeading, font, heading, Qt::AlignRight);
    drawText(painter, QRectF(line.right() - headingWidth - 220, line.top(), 200, line.height()),
        QString::fromStdString(report.eidTime), font, heading, Qt::AlignRight, false);
}

} // namespace

void drawTimetableReport(QPainter &painter, qreal areaWidth, qreal areaHeight,
    const TimetableReport &report, ReportVariant variant)
{
    const bool coloured = variant == ReportVariant::Coloured;
    const Layout layout = layoutOf(report.kind);
    const QString kind = QString::fromLatin1(layout.pictureKind);

    // The scale and render hints are undone by the restore at the end, so the caller's painter is
    // left as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // One scale for both axes keeps the page's proportions, and the smaller ratio wins. An area of
    // 950 by 1500 gives min(0.5, 0.54) = 0.5 and leaves the bottom unused.
    const qreal scale = qMin(areaWidth / kWidth, areaHeight / (kReportArea.height() * kUnitsPerMm));
    painter.scale(scale, scale);
    const QColor heading = coloured ? kRed : QColor(Qt::black);

    // Title band.
    const qreal headerTop = layout.titleHeight - kHeaderRowHeight;
    // The header row fills the last 90 units of the title band, from 390 in the month report and
    // 410 in Ramadan. Background pictures are painted first, so texts and grid lines land on top
    // of them.
    if (coloured)
        renderPicture(painter, QStringLiteral("report_%1_title").arg(kind),
            QRectF(0, 0, kWidth, layout.titleHeight));
    // The emblem is drawn in both variants, at (20, 30).
    renderPicture(
        painter, QStringLiteral("timetable_emblem"), QRectF(20, 30, kEmblemSide, kEmblemSide));
    drawTitleTexts(painter, report, heading);
    drawTableRow(painter, headerTop, kHeaderRowHeight, layout.columns, headerTexts(report.kind),
        reportFont(36), false);

    // One detail band per line.
    qreal top = layout.titleHeight;
    const QFont lineFont = reportFont(36);
    // Each line's band starts where the previous one ended, in 66-unit steps from the bottom of
    // the title band.
    for (const TimetableLine &line : report.lines) {
        if (coloured)
            renderPicture(painter, QStringLiteral("report_%1_detail").arg(kind),
                QRectF(0, top, kWidth, kLineHeight));
        drawTableRow(painter, top, kLineHeight, layout.columns, lineTexts(report.kind, line),
            lineFont, true);
        top += kLineHeight;
    }

    // Summary band.
    if (coloured)
        renderPicture(painter, QStringLiteral("report_%1_summary").arg(kind),
            QRectF(0, top, kWidth, kSummaryHeight));
    drawSummaryTexts(painter, top, report, heading);
    // bottom is where the navy frame ends, not the foot of the page.
    const qreal bottom = top + kSummaryHeight;

    // The navy frame: the page frame's top line, the bands' side lines and the summary's
    // bottom line.
    if (coloured) {
        painter.setPen(QPen(kNavy, kNavyLine, Qt::SolidLine, Qt::SquareCap));
        // Each line is inset by half the pen width so the whole stroke stays inside the report,
        // and square caps fill the corners where the lines meet.
        const qreal half = kNavyLine / 2;
        painter.drawLine(QPointF(half, half), QPointF(kWidth - half, half));
        painter.drawLine(QPointF(half, half), QPointF(half, bottom - half));
        painter.drawLine(QPointF(kWidth - half, half), QPointF(kWidth - half, bottom - half));
        painter.drawLine(QPointF(half, bottom - half), QPointF(kWidth - half, bottom - half));
    }
    painter.restore();
}

void prepareReportPrinter(QPrinter &printer)
{
    // A4 is 210 by 297 mm. Less the 10 mm margins it leaves 190 by 277 mm, the size of
    // kReportArea, so the report fills the area at a single scale.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    // Without full-page mode, the painter's origin is the margin corner, which is where
    // drawTimetableReport puts the report's top left.
    printer.setFullPage(false);
}

bool printTimetableReport(QPrinter &printer, const TimetableReport &report, ReportVariant variant)
{
    QPainter painter;
    // begin fails when the printer cannot be drawn on; for a PDF printer, for example, when its
    // file cannot be opened.
    if (!painter.begin(&printer))
        return false;
    // The paint rectangle in device pixels, at the printer's resolution, is the area inside the
    // margins. Its size is the space the report is scaled into.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    drawTimetableReport(painter, area.width(), area.height(), report, variant);
    // The painter's end result is returned, so a failure while finishing the page also gives
    // false.
    return painter.end();
}

bool writeTimetablePdf(const QString &file, const TimetableReport &report, ReportVariant variant)
{
    // Only the output file name is recorded here; the file is opened when printTimetableReport
    // begins the painter.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    prepareReportPrinter(printer);
    return printTimetableReport(printer, report, variant);
}

} // namespace zelvan::ui
