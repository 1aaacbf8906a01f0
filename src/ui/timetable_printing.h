#pragma once

// Where a printed timetable goes: the print preview window, or the default printer; where no
// printer is installed the user may save the page as a PDF file instead.

#include "ui/timetable_report.h"

#include <functional>

class QWidget;

namespace zelvan::ui {

/// Shows the report in the print preview window and returns when it closes.
void previewTimetableReport(
    const TimetableReport &report, ReportVariant variant, QWidget *parent = nullptr);

/// Prints the report on the default printer. Where there is none, says so and offers to save
/// the page as a PDF file of the user's choice; a failure to print or to save is reported.
void printTimetableReportOnDefaultPrinter(
    const TimetableReport &report, ReportVariant variant, QWidget *parent = nullptr);

/// The file a PDF copy is saved to: asked of the user (an empty text when the user cancels).
using PdfFileChooser = std::function<QString(QWidget *parent, const QString &suggestedName)>;

/// Offers the PDF copy when no printer is installed: the notice, then the file chooser, then
/// the file; true when the file was written.
bool offerPdfInsteadOfPrinter(const TimetableReport &report, ReportVariant variant, QWidget *parent,
    const PdfFileChooser &chooseFile);

} // namespace zelvan::ui
