/*
 * Previews timetable reports, prints them on the default printer, or, when no printer is
 * installed, offers to save them as a PDF. The page layout itself comes from prepareReportPrinter,
 * printTimetableReport and writeTimetablePdf; this code only chooses the path and reports failures
 * in warning boxes.
 */
#include "ui/timetable_printing.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace zelvan::ui {

namespace {

const QString kNoPrinter = QStringLiteral("لا توجد طابعة مثبتة على هذا الجهاز");
const QString kPdfOffer = QStringLiteral("يمكنك حفظ الجدول في ملف PDF لطباعته لاحقاً");
const QString kSavePdf = QStringLiteral("حفظ كملف PDF");
const QString kCancel = QStringLiteral("إلغاء");
const QString kSaveTitle = QStringLiteral("حفظ الجدول");
const QString kCannotSave = QStringLiteral("تعذر حفظ الملف");
const QString kCannotPrint = QStringLiteral("تعذرت الطباعة على الطابعة");

// A Ramadan report is named after its year label with every space removed. Any other report is
// named after its month, padded to two digits: month 3 gives the ending "-03.pdf".
QString suggestedPdfName(const TimetableReport &report)
{
    if (report.kind == TimetableKind::Ramadan)
        return QStringLiteral("Zelvan-Ramadan-%1.pdf")
            .arg(QString::fromStdString(report.yearLabel).remove(QLatin1Char(' ')));
    return QStringLiteral("Zelvan-%1.pdf").arg(report.month, 2, 10, QLatin1Char('0'));
}

void warn(QWidget *parent, const QString &text, const QString &detail)
{
    // The box carries a blank title; the file or printer name goes into the informative text.
    QMessageBox box(QMessageBox::Warning, QStringLiteral(" "), text, QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    box.exec();
}

QString askForPdfFile(QWidget *parent, const QString &suggestedName)
{
    return QFileDialog::getSaveFileName(
        parent, kSaveTitle, QDir::home().filePath(suggestedName), QStringLiteral("PDF (*.pdf)"));
}

} // namespace

void previewTimetableReport(const TimetableReport &report, ReportVariant variant, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    prepareReportPrinter(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral(" "));
    // The preview may ask for its pages again, for instance after a page-setup change, and each
    // time the whole report is printed again. Capturing the report by reference holds because
    // exec() blocks until the dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&report, variant](QPrinter *target) { printTimetableReport(*target, report, variant); });
    preview.exec();
}

bool offerPdfInsteadOfPrinter(const TimetableReport &report, ReportVariant variant, QWidget *parent,
    const PdfFileChooser &chooseFile)
{
    QMessageBox box(
        QMessageBox::Information, QStringLiteral(" "), kNoPrinter, QMessageBox::NoButton, parent);
    box.setInformativeText(kPdfOffer);
    QPushButton *save = box.addButton(kSavePdf, QMessageBox::AcceptRole);
    box.addButton(kCancel, QMessageBox::RejectRole);
    box.exec();
    // Closing the box without pressing a button counts as declining.
    if (box.clickedButton() != save)
        return false;
    QString file = chooseFile(parent, suggestedPdfName(report));
    if (file.isEmpty())
        return false;
    // ".pdf" is added only when the name lacks it in any case, so "x.PDF" stays as it is.
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    if (writeTimetablePdf(file, report, variant))
        return true;
    warn(parent, kCannotSave, QDir::toNativeSeparators(file));
    return false;
}

void printTimetableReportOnDefaultPrinter(
    const TimetableReport &report, ReportVariant variant, QWidget *parent)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        // The outcome is not needed here, because the offer shows its own warning when saving
        // fails.
        offerPdfInsteadOfPrinter(report, variant, parent, askForPdfFile);
        return;
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    prepareReportPrinter(printer);
    // The suggested file name also serves as the print job's document name.
    printer.setDocName(suggestedPdfName(report));
    if (!printTimetableReport(printer, report, variant))
        warn(parent, kCannotPrint, defaultPrinter.printerName());
}

} // namespace zelvan::ui
