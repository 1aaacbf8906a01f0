// The timetable window offscreen: it opens on today's month and line, lists the whole year
// with preview and print greyed out, shows its columns with the date at the right, lists
// Ramadan with the first day's label, hands the listed rows to the preview and print commands
// in either variant, and comes back to today's line after a Ramadan report.
#include "ui/timetable_window.h"

#include "support/year_table.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace zelvan::test {
namespace {

using ui::ReportVariant;

// Builds a TimetableWindow from a listing over the shared year table, shows it offscreen and
// drives it through its named child widgets, with the preview and print commands replaced by
// recorders that append each report and variant to sent. The fixture keeps the window alive
// between the steps of one test, so later checks see the selection, enabled state and row count
// left by earlier clicks. Rows, cells and the selection are read straight from the grid's model
// and selection model. The last test goes through openTimetableWindow instead, which runs the
// window modally.
struct SentReport {
    std::string kind; // "preview" or "print"
    TimetableReport report;
    ReportVariant variant;
};

class TimetableWindowTest : public ::testing::Test {
protected:
    void open(TimetableKind kind, DateTime today, DateTime ramadanFirstDay,
        const SummerWindow &summer = SummerWindow())
    {
        TimetableListing listing(kind, yearTable(), {summer, ramadanFirstDay}, today);
        // Both callbacks only record, so the order of entries in sent is the order of the commands
        // the window issued.
        ui::ReportOutput output {
            [this](const TimetableReport &r, ReportVariant v, QWidget *) {
                sent.push_back({"preview", r, v});
            },
            [this](const TimetableReport &r, ReportVariant v, QWidget *) {
                sent.push_back({"print", r, v});
            },
        };
        window = std::make_unique<ui::TimetableWindow>(std::move(listing), QStringLiteral("بنغازي"),
            ui::ButtonFace {QStringLiteral("button_small")}, output);
        // Shown so that layout-dependent values such as column positions and isVisible are
        // meaningful.
        window->show();
    }
    void openMonth(DateTime today, const SummerWindow &summer = SummerWindow())
    {
        open(TimetableKind::Month, today, DefaultRamadanFirstDay(), summer);
    }
    template <typename T = QWidget> T *child(const char *name) const
    {
        // findChild returns nullptr when no child has that name, which the tests use to prove a
        // widget is absent for one kind of window.
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    void click(const char *name) const { QTest::mouseClick(child(name), Qt::LeftButton); }
    int rows() const { return window->grid()->model()->rowCount(); }
    int selectedRow() const
    {
        const QModelIndexList selected = window->grid()->selectionModel()->selectedRows();
        // -1 unless exactly one row is selected, so a lost or multiple selection fails the
        // comparisons instead of passing with a stale row.
        return selected.size() == 1 ? selected.front().row() : -1;
    }
    QString cell(int row, int column) const
    {
        return window->grid()->model()->index(row, column).data().toString();
    }
    void triggerMenuItem(const char *menu, int item) const
    {
        child<QMenu>(menu)->actions().at(item)->trigger();
    }

    std::unique_ptr<ui::TimetableWindow> window;
    std::vector<SentReport> sent;
};

TEST_F(TimetableWindowTest, OpensOnTodaysMonthAndLine)
{
    openMonth(DateTime::fromDate(2026, 8, 22));
    EXPECT_EQ(window->objectName(), "TForm4");
    EXPECT_EQ(window->windowRole(), "TForm4");
    EXPECT_EQ(window->size(), QSize(522, 450));
    EXPECT_EQ(child<QComboBox>("monthList")->currentText(), " 8");
    EXPECT_EQ(child<QComboBox>("monthList")->itemText(0), " 1");
    EXPECT_EQ(child<QComboBox>("monthList")->count(), 12);
    EXPECT_TRUE(child<QRadioButton>("oneMonth")->isChecked());
    EXPECT_EQ(rows(), 31);
    // Zero-based: 22 August is row 21, and ASSERT stops before a cell is read for a missing
    // selection.
    ASSERT_EQ(selectedRow(), 21);
    EXPECT_EQ(cell(21, 0), "08/22");
    EXPECT_EQ(window->windowTitle(), " "); // summer time off: no note
    EXPECT_EQ(child("ramadanFirstDay"), nullptr);
}

TEST_F(TimetableWindowTest, GridColumnsReadFromTheDateAtTheRight)
{
    openMonth(DateTime::fromDate(2026, 8, 22));
    QTableView *grid = window->grid();
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    const QStringList titles {
        "التاريخ", "الإمساك", "الفجر", "الشروق", "الظهر", "العصر", "المغرب", "العشاء"};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
        EXPECT_EQ(grid->columnWidth(column), column == 0 ? 63 : 61);
        if (column > 0) { // each column lies left of the one before it
            EXPECT_LT(
                grid->columnViewportPosition(column), grid->columnViewportPosition(column - 1));
        }
    }
    EXPECT_EQ(cell(0, 2), "04:10");
    EXPECT_EQ(cell(0, 7), "00:30");
}

TEST_F(TimetableWindowTest, WholeYearGreysOutPreviewAndPrintAndTheMonthComesBack)
{
    openMonth(DateTime::fromDate(2026, 8, 22));
    click("wholeYear");
    // 366 rows for 2026, a common year, because the table lists 02/29 in every year, as the
    // February check further down confirms.
    EXPECT_EQ(rows(), 366);
    EXPECT_EQ(cell(selectedRow(), 0), "08/22");
    for (const char *name : {"monthList", "preview", "print", "previewMenuArrow", "printMenuArrow"})
        EXPECT_FALSE(child(name)->isEnabled()) << name;
    // Calling the method directly shows the refusal lives in the window and not only in the
    // greyed-out buttons.
    window->previewReport(ReportVariant::Coloured);
    EXPECT_TRUE(sent.empty());

    click("oneMonth");
    EXPECT_EQ(rows(), 31);
    for (const char *name : {"monthList", "preview", "print", "previewMenuArrow", "printMenuArrow"})
        EXPECT_TRUE(child(name)->isEnabled()) << name;

    // Index 1 is February; switching month rebuilds the rows and moves the selection.
    child<QComboBox>("monthList")->setCurrentIndex(1);
    EXPECT_EQ(rows(), 29);
    EXPECT_EQ(cell(28, 0), "02/29");
    EXPECT_EQ(selectedRow(), 0); // today is not listed: the first line
}

TEST_F(TimetableWindowTest, PreviewAndPrintSendTheListedMonthInEitherVariant)
{
    openMonth(DateTime::fromDate(2026, 8, 22), SummerWindow("1", "14", "3", "10", "11"));
    EXPECT_EQ(window->windowTitle(), "التوقيت الصيفي يبدأ من 14  مارس إلى 10  نوفمبر");
    // The buttons themselves send the coloured variant; menu item 1 sends plain and item 0
    // coloured, giving the five entries expected below.
    click("preview");
    triggerMenuItem("previewMenu", 1);
    click("print");
    triggerMenuItem("printMenu", 1);
    triggerMenuItem("printMenu", 0);
    ASSERT_EQ(sent.size(), 5u);
    const std::vector<std::pair<std::string, ReportVariant>> expected {
        {"preview", ReportVariant::Coloured}, {"preview", ReportVariant::Plain},
        {"print", ReportVariant::Coloured}, {"print", ReportVariant::Plain},
        {"print", ReportVariant::Coloured}};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].kind, expected[i].first);
        EXPECT_EQ(sent[i].variant, expected[i].second);
    }
    const TimetableReport &report = sent.front().report;
    EXPECT_EQ(report.kind, TimetableKind::Month);
    EXPECT_EQ(report.month, 8);
    EXPECT_EQ(report.city, "بنغازي");
    // The summer note the report carries is the same text the window shows as its title.
    EXPECT_EQ(report.summerNote, window->windowTitle().toStdString());
    EXPECT_EQ(report.lines.size(), 31u);
}

TEST_F(TimetableWindowTest, RamadanListsThirtyDaysAndComesBackToTodayAfterAReport)
{
    // Today, 1 September, lies ten rows after the first day: rows 0 to 9 are 22 to 31 August.
    open(TimetableKind::Ramadan, DateTime::fromDate(2009, 9, 1), DateTime::fromDate(2009, 8, 22));
    EXPECT_EQ(child<QLabel>("ramadanFirstDay")->text(), "2009/8/22");
    EXPECT_EQ(child("wholeYear"), nullptr);
    EXPECT_EQ(child("monthList"), nullptr);
    EXPECT_EQ(rows(), 30);
    EXPECT_EQ(cell(0, 0), "08/22");
    EXPECT_EQ(cell(29, 0), "09/20");
    EXPECT_EQ(selectedRow(), 10); // 1 September

    // Moving the selection away checks that issuing a report puts it back on today's row.
    window->grid()->selectRow(25);
    click("preview");
    EXPECT_EQ(selectedRow(), 10);
    ASSERT_EQ(sent.size(), 1u);
    const TimetableReport &report = sent.front().report;
    EXPECT_EQ(report.kind, TimetableKind::Ramadan);
    EXPECT_EQ(report.yearLabel, "2009");
    EXPECT_EQ(report.lines.front().weekday, "السبت");
    EXPECT_EQ(report.eidTime, "06:00");
}

TEST_F(TimetableWindowTest, RamadanAcrossTheNewYearListsDecemberThenJanuary)
{
    open(
        TimetableKind::Ramadan, DateTime::fromDate(2029, 12, 20), DateTime::fromDate(2029, 12, 15));
    EXPECT_EQ(rows(), 30);
    EXPECT_EQ(cell(0, 0), "12/15");
    // Rows 0 to 16 hold 15 to 31 December, so 1 January is row 17 and today, the 20th, is row 5.
    EXPECT_EQ(cell(17, 0), "01/01");
    EXPECT_EQ(cell(29, 0), "01/13");
    EXPECT_EQ(selectedRow(), 5);
}

TEST(TimetableWindowOpening, BuildsTheWindowOfEachKindFromItsSources)
{
    // openTimetableWindow calls these for the year table, the settings, the current moment and the
    // city; the settings carry a summer window, so each kind shows the summer note in its title.
    const ui::TimetableSources sources {
        [] { return yearTable(); },
        [] {
            return TimetableSettings {
                SummerWindow("1", "14", "3", "10", "11"), DateTime::fromDate(2009, 8, 22)};
        },
        [] { return DateTime::fromDate(2026, 1, 5) + 0.5; },
        [] { return QStringLiteral("سبها"); },
    };
    for (const TimetableKind kind : {TimetableKind::Month, TimetableKind::Ramadan}) {
        QString objectName, title;
        int rows = 0;
        // openTimetableWindow runs the window modally and returns only after it closes, so this
        // timer fires inside that modal loop, reads the window and closes it; without the close
        // the test would not return.
        QTimer::singleShot(0, [&] {
            auto *shown = qobject_cast<ui::TimetableWindow *>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            objectName = shown->objectName();
            title = shown->windowTitle();
            rows = shown->grid()->model()->rowCount();
            shown->close();
        });
        ui::openTimetableWindow(kind, sources, ui::ButtonFace {});
        EXPECT_EQ(objectName, "TForm4");
        EXPECT_EQ(title, "التوقيت الصيفي يبدأ من 14  مارس إلى 10  نوفمبر");
        // January, from the 5 January 2026 moment, lists 31 days; the Ramadan listing lists 30.
        EXPECT_EQ(rows, kind == TimetableKind::Month ? 31 : 30);
    }
}

} // namespace
} // namespace zelvan::test
