// One printed timetable page drawn to PDF: the month and the Ramadan report, coloured and plain,
// each drawn as one A4 page through the window-free report drawing into a PDF writer that
// writes to memory, and the program's own way of saving one to a PDF file. The reports come
// from a year table that the test support builds. Target: under 100 ms a page.
#include "support/temp_dir.h"
#include "support/year_table.h"
#include "ui/timetable_report.h"

#include <QApplication>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

using namespace zelvan;
using ui::ReportVariant;

TimetableReport monthReport()
{
    TimetableListing listing(TimetableKind::Month, test::yearTable(),
        {SummerWindow("1", "14", "3", "10", "11"), DefaultRamadanFirstDay()},
        DateTime::fromDate(2026, 8, 22));
    return listing.report("بنغازي");
}

TimetableReport ramadanReport()
{
    TimetableListing listing(TimetableKind::Ramadan, test::yearTable(),
        {SummerWindow(), DateTime::fromDate(2029, 12, 15)}, DateTime::fromDate(2029, 12, 20));
    return listing.report("طرابلس");
}

// Begins the writer and paints the page: drawing and PDF encoding, no disk.
void drawPage(benchmark::State &state, TimetableReport (*make)(), ReportVariant variant)
{
    const TimetableReport report = make();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter(&writer);
        const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
        ui::drawTimetableReport(painter, area.width(), area.height(), report, variant);
        painter.end();
        bytes = buffer.size();
    }
    state.counters["pdf_KiB"] = static_cast<double>(bytes) / 1024.0;
}

BENCHMARK_CAPTURE(drawPage, month_coloured, monthReport, ReportVariant::Coloured)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPage, month_plain, monthReport, ReportVariant::Plain)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPage, ramadan_coloured, ramadanReport, ReportVariant::Coloured)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPage, ramadan_plain, ramadanReport, ReportVariant::Plain)
    ->Unit(benchmark::kMillisecond);

// What saving a timetable as a PDF file costs: the printer set up for A4, the page, the file.
void writePdfFile(benchmark::State &state, TimetableReport (*make)())
{
    const TimetableReport report = make();
    const test::TempDir dir;
    const QString file = QString::fromStdString((dir / "timetable.pdf").string());
    for (auto _ : state) {
        if (!ui::writeTimetablePdf(file, report, ReportVariant::Coloured)) {
            state.SkipWithError("the PDF file could not be written");
            return;
        }
    }
}

BENCHMARK_CAPTURE(writePdfFile, month_coloured, monthReport)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writePdfFile, ramadan_coloured, ramadanReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The report's fonts and the printer support need the widgets' application.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
