#pragma once

// The printed timetables: the monthly and the Ramadan report on one A4 page, coloured or
// plain, drawn with QPainter from the report's contents alone, so that the window's preview
// and printing, the tests and other programs draw the same page.

#include "core/timetable/timetable_listing.h"

#include <QSizeF>
#include <QString>

class QPainter;
class QPrinter;

namespace zelvan::ui {

/// Coloured: background pictures, navy frame lines and red headings. Plain: black on white,
/// for printers without colour; the emblem, the grid and every text stay.
enum class ReportVariant { Coloured, Plain };

/// The page inside its margins, in millimetres (A4 less 10 mm on every side).
inline constexpr QSizeF kReportArea {190.0, 277.0};

/// Draws the report into the area of `areaWidth` x `areaHeight` device units that starts at
/// the painter's origin (the page inside its margins).
void drawTimetableReport(QPainter &painter, qreal areaWidth, qreal areaHeight,
    const TimetableReport &report, ReportVariant variant);

/// A4 portrait, margins of 10 mm on every side.
void prepareReportPrinter(QPrinter &printer);

/// Prints the report as one page on the printer (already prepared). False when the printer
/// cannot be drawn on.
bool printTimetableReport(QPrinter &printer, const TimetableReport &report, ReportVariant variant);

/// Writes the report as a one-page PDF file. False when the file cannot be written.
bool writeTimetablePdf(const QString &file, const TimetableReport &report, ReportVariant variant);

} // namespace zelvan::ui
