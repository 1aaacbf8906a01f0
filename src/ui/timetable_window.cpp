/*
 * Shows a listing's day-by-day times in a fixed-size dialog and sends the listed month's or
 * Ramadan's report to a pair of output functions. TimetableModel serves the listing's lines to the
 * grid. TimetableWindow owns the listing: each change of month or of whole-year mode goes through
 * the listing, then reloads the model and selects today's line. The preview and print buttons and
 * their menus pick a report variant and hand the listing's report to the ReportOutput given at
 * construction. The free functions gather the program's data as TimetableSources and register
 * commands that build a new window from them on each opening.
 */
#include "ui/timetable_window.h"

#include "core/program/program.h"
#include "core/settings/settings_store.h"
#include "ui/click_area.h"
#include "ui/handler_guard.h"
#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/timetable_printing.h"
#include "ui/window_commands.h"
#include "ui/window_placement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace zelvan::ui {

namespace {

// Pixel geometry of the dialog. The grid starts below the 81-pixel header picture, and its columns
// take 63 + 7 x 61 = 490 of the window's 522 pixels.
constexpr int kHeaderHeight = 81;
constexpr int kDateColumnWidth = 63;
constexpr int kTimeColumnWidth = 61;
constexpr int kCellPixels = 11;
constexpr QSize kBoxSize {14, 15};
const QColor kTitleColour(38, 98, 221);
const QColor kFirstDayColour(0, 100, 0);

// The menus of the preview and print buttons.
const QString kColouredItem = QStringLiteral("مـلـون");
// Each menu offers the coloured variant first and the plain variant second.
const QString kPlainItem = QStringLiteral("عـادي");

} // namespace

TimetableModel::TimetableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// A model reset makes attached views drop their rows and selection and ask again for every count
// and cell. The lines are copied, so later changes to the listing show only after another call.
void TimetableModel::setLines(const std::vector<TimetableLine> &lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

int TimetableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int TimetableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant TimetableModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end give an empty value; the check compares against rowCount of the root.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TimetableLine &line = m_lines[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return QString::fromStdString(line.date);
        // Columns 1 to 7 map to times 0 to 6, so each line needs at least seven times.
        return QString::fromStdString(line.times[static_cast<std::size_t>(index.column() - 1)]);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // Every cell uses the same 11-pixel interface font and is centred.
    case Qt::FontRole: return interfaceFont(kCellPixels);
    default: return {};
    }
}

QVariant TimetableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the horizontal titles are served; the window hides the vertical header.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(kTimetableColumnTitles[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

ReportOutput standardReportOutput()
{
    // The printing functions are passed with all three arguments given, since a std::function call
    // does not use their default parent.
    return {previewTimetableReport, printTimetableReportOnDefaultPrinter};
}

/// The window's background: the header picture of its kind above the grid.
class TimetableHeader final : public QWidget {
public:
    // On each paint, the picture is fetched at the widget's current size and device pixel ratio
    // and drawn over the whole widget.
    TimetableHeader(const QString &pictureName, QWidget *parent)
        : QWidget(parent)
        , m_pictureName(pictureName)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), picture(m_pictureName, size(), devicePixelRatioF()));
    }

private:
    QString m_pictureName;
};

// The window flags leave only a title bar and a close button. Every child widget gets a fixed
// geometry. The order at the end matters: the lines must be in the model before today's line can
// be selected.
TimetableWindow::TimetableWindow(TimetableListing listing, const QString &city,
    const ButtonFace &face, ReportOutput output, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_listing(std::move(listing))
    , m_city(city)
    , m_output(std::move(output))
{
    // Object name and window role both come from the window class name for the timetable kind.
    setObjectName(QString::fromUtf8(windowClassName(WindowKind::Timetable)));
    setWindowRole(objectName());
    // The right-to-left layout puts the model's first column, the date, at the right of the grid.
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(kSize);
    // The summer-time note, or a blank: Qt would show the application's name in place of an
    // empty title.
    const QString title = QString::fromStdString(m_listing.title());
    setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);

    const bool ramadan = m_listing.kind() == TimetableKind::Ramadan;
    auto *header = new TimetableHeader(ramadan ? QStringLiteral("timetable_ramadan_header")
                                               : QStringLiteral("timetable_month_header"),
        this);
    header->setGeometry(0, 0, kSize.width(), kHeaderHeight);

    if (ramadan) {
        m_ramadanFirstDay = makePictureLabel(
            this, "ramadanFirstDay", QRect(363, 27, 147, 27), 19, kFirstDayColour, Qt::AlignCenter);
        // The first-day label holds a date, so it runs left to right inside the right-to-left
        // window.
        m_ramadanFirstDay->setLayoutDirection(Qt::LeftToRight);
        m_ramadanFirstDay->setText(QString::fromStdString(m_listing.ramadanFirstDayLabel()));
    } else {
        // The button group makes the two radio buttons exclusive; neither carries a text of its
        // own.
        auto *group = new QButtonGroup(this);
        m_wholeYear = new QRadioButton(this);
        m_wholeYear->setObjectName(QStringLiteral("wholeYear"));
        m_wholeYear->setGeometry(QRect(QPoint(498, 16), kBoxSize));
        m_oneMonth = new QRadioButton(this);
        m_oneMonth->setObjectName(QStringLiteral("oneMonth"));
        m_oneMonth->setGeometry(QRect(QPoint(498, 48), kBoxSize));
        for (QRadioButton *radio : {m_wholeYear, m_oneMonth}) {
            radio->setCursor(Qt::PointingHandCursor);
            group->addButton(radio);
        }
        // The radio buttons' texts are in the header picture; clicking them chooses too.
        auto *wholeYearText = new ClickArea(this);
        wholeYearText->setGeometry(378, 12, 116, 24);
        auto *oneMonthText = new ClickArea(this);
        oneMonthText->setGeometry(432, 44, 62, 24);
        connect(wholeYearText, &ClickArea::clicked, m_wholeYear, &QRadioButton::click);
        connect(oneMonthText, &ClickArea::clicked, m_oneMonth, &QRadioButton::click);

        m_months = new QComboBox(this);
        m_months->setObjectName(QStringLiteral("monthList"));
        m_months->setGeometry(346, 45, 62, 22);
        // Each item has a leading space. Item index i stands for month i + 1, so the listing's
        // month 1 to 12 selects index 0 to 11.
        for (int month = 1; month <= 12; ++month)
            m_months->addItem(QStringLiteral(" %1").arg(month));
        m_months->setCurrentIndex(m_listing.month() - 1);
        // setChecked does not emit clicked, so this starting state reloads nothing; the listing
        // already holds its month.
        m_oneMonth->setChecked(true);

        connect(m_wholeYear, &QRadioButton::clicked, this,
            [this] { guarded([this] { showWholeYear(); }); });
        connect(m_oneMonth, &QRadioButton::clicked, this,
            [this] { guarded([this] { showMonth(m_months->currentIndex() + 1); }); });
        // A cleared combobox reports index -1, which is skipped. A change made while the whole
        // year is listed does not reload the grid.
        connect(m_months, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (index >= 0 && m_oneMonth->isChecked())
                guarded([this, index] { showMonth(index + 1); });
        });
    }

    m_preview = addButton(QStringLiteral("معاينة"), {204, 24, 78, 32}, "preview", face);
    m_print = addButton(QStringLiteral("طباعة"), {104, 24, 78, 32}, "print", face);
    // Exit rejects the dialog, which ends the exec call in openTimetableWindow.
    auto *exit = addButton(QStringLiteral("خروج"), {8, 24, 72, 32}, "exit", face);
    connect(exit, &QAbstractButton::clicked, this, &QDialog::reject);
    const auto preview = [this](ReportVariant variant) { previewReport(variant); };
    const auto print = [this](ReportVariant variant) { printReport(variant); };
    // A plain click gives the coloured report; the plain variant is reachable only through the
    // menus.
    connect(m_preview, &QAbstractButton::clicked, this,
        [this] { previewReport(ReportVariant::Coloured); });
    connect(
        m_print, &QAbstractButton::clicked, this, [this] { printReport(ReportVariant::Coloured); });
    m_previewMenu = addMenuArrow(m_preview, "previewMenu", preview);
    m_printMenu = addMenuArrow(m_print, "printMenu", print);

    // The grid is read-only, selects one whole row at a time and has 20-pixel rows.
    m_model = new TimetableModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("timetableGrid"));
    m_grid->setGeometry(0, kHeaderHeight, kSize.width(), kSize.height() - kHeaderHeight);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->setShowGrid(true);
    QHeaderView *titles = m_grid->horizontalHeader();
    // Sections are fixed and at least 61 pixels wide; showLines sets the exact widths.
    titles->setMinimumSectionSize(kTimeColumnWidth);
    titles->setSectionResizeMode(QHeaderView::Fixed);
    titles->setStretchLastSection(false);
    titles->setHighlightSections(false);
    titles->setFont(interfaceFont(kCellPixels));
    titles->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: "
                                         "white; font-weight: bold; border: 0px; border-left: 1px "
                                         "solid white; padding: 2px; }")
                              .arg(kTitleColour.name()));
    showLines();
    moveToToday();
    centreOnScreen(*this);
}

ShapeButton *TimetableWindow::addButton(
    const QString &caption, const QRect &geometry, const char *name, const ButtonFace &face)
{
    auto *button = new ShapeButton(caption, 14, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFace(face);
    return button;
}

QToolButton *TimetableWindow::addMenuArrow(
    ShapeButton *button, const char *name, const std::function<void(ReportVariant)> &command)
{
    auto *menu = new QMenu(this);
    // The command is captured by copy. The parameter binds to a std::function made from a lambda
    // local to the constructor, which is gone before any menu item can be triggered.
    connect(menu->addAction(kColouredItem), &QAction::triggered, this,
        [command] { command(ReportVariant::Coloured); });
    connect(menu->addAction(kPlainItem), &QAction::triggered, this,
        [command] { command(ReportVariant::Plain); });
    menu->setObjectName(QString::fromLatin1(name));

    // The drop-down arrow at the button's left end opens the menu, and so does a right click
    // on the button.
    auto *arrow = new QToolButton(this);
    arrow->setObjectName(QStringLiteral("%1Arrow").arg(QString::fromLatin1(name)));
    // The 16-pixel arrow sits just left of its button: 188 to 204 for the preview button at 204,
    // and 88 to 104 for the print button at 104.
    arrow->setGeometry(button->x() - 16, button->y(), 16, button->height());
    arrow->setArrowType(Qt::DownArrow);
    arrow->setAutoRaise(true);
    arrow->setPopupMode(QToolButton::InstantPopup);
    arrow->setMenu(menu);
    arrow->setCursor(Qt::PointingHandCursor);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context, so the connection ends with the menu. The click
    // position is mapped to screen coordinates for the popup.
    connect(button, &QWidget::customContextMenuRequested, menu,
        [menu, button](const QPoint &at) { menu->popup(button->mapToGlobal(at)); });
    return arrow;
}

void TimetableWindow::showLines()
{
    // The column widths are set again after every reload of the model.
    m_model->setLines(m_listing.lines());
    m_grid->setColumnWidth(0, kDateColumnWidth);
    for (int column = 1; column < TimetableModel::kColumns; ++column)
        m_grid->setColumnWidth(column, kTimeColumnWidth);
}

void TimetableWindow::moveToToday()
{
    m_grid->setFocus();
    const std::optional<std::size_t> today = m_listing.todayLine();
    // When today is not listed the first row is chosen; an empty listing selects nothing.
    const int row = today ? static_cast<int>(*today) : 0;
    if (row >= m_model->rowCount())
        return;
    // Selected through the selection model: the view's own row selection looks for a column
    // under the viewport's edge, which is not there before the window is laid out.
    m_grid->selectionModel()->setCurrentIndex(
        m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtCenter);
}

void TimetableWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Now that the grid has its size, today's line can be brought to the middle of it.
    m_grid->scrollTo(m_grid->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TimetableWindow::enableReports(bool enable)
{
    // The month combobox is null in the Ramadan window, hence the null check.
    for (QWidget *widget :
        std::initializer_list<QWidget *> {m_months, m_preview, m_print, m_previewMenu, m_printMenu})
        if (widget != nullptr)
            widget->setEnabled(enable);
}

void TimetableWindow::showMonth(int month)
{
    // The radio button is checked here too, so a call from the combobox keeps it in step. The
    // listing changes first because the model reload and the selection both read from it.
    m_oneMonth->setChecked(true);
    enableReports(true);
    m_listing.showMonth(month);
    showLines();
    moveToToday();
}

void TimetableWindow::showWholeYear()
{
    m_wholeYear->setChecked(true);
    // Preview, print and the month list are disabled while the whole year is listed, since reports
    // cover one month.
    enableReports(false);
    m_listing.showWholeYear();
    showLines();
    moveToToday();
}

void TimetableWindow::previewReport(ReportVariant variant)
{
    guarded([this, variant] {
        // Nothing happens in whole-year mode or when no preview function was given. The report is
        // built on each call from the current listing and city.
        if (m_listing.wholeYear() || !m_output.preview)
            return;
        m_output.preview(m_listing.report(m_city.toStdString()), variant, this);
        // After a Ramadan report the grid comes back to today's line, when it is listed.
        if (m_listing.kind() == TimetableKind::Ramadan && m_listing.todayLine())
            moveToToday();
    });
}

void TimetableWindow::printReport(ReportVariant variant)
{
    guarded([this, variant] {
        if (m_listing.wholeYear() || !m_output.print)
            return;
        m_output.print(m_listing.report(m_city.toStdString()), variant, this);
        // Follows the same rule as previewReport. The grid returns to today's line only after a
        // Ramadan report, and only when today is listed.
        if (m_listing.kind() == TimetableKind::Ramadan && m_listing.todayLine())
            moveToToday();
    });
}

TimetableSources timetableSources(Program &program, Clock &clock, QWidget &mainWindow)
{
    // The lambdas hold references, so the program, the clock and the main window must outlive the
    // sources. The settings file is read again on each call to settings.
    return {
        [&program] { return program.store().allRows(); },
        [&program] { return ReadTimetableSettings(SettingsStore(program.settingsFile())); },
        [&clock] { return clock.now(); },
        [&mainWindow] {
            // The city is the text of the main window's child label named Label1, or empty when
            // there is no such label.
            const auto *city = mainWindow.findChild<QLabel *>(QStringLiteral("Label1"));
            return city != nullptr ? city->text() : QString();
        },
    };
}

void openTimetableWindow(
    TimetableKind kind, const TimetableSources &sources, const ButtonFace &face, QWidget *parent)
{
    // Every source is read once, when the window opens.
    TimetableListing listing(kind, sources.yearRows(), sources.settings(), sources.today());
    auto window = std::make_unique<TimetableWindow>(
        std::move(listing), sources.city(), face, standardReportOutput(), parent);
    // exec shows the window modally and returns when it closes; the unique pointer then deletes
    // it.
    window->exec();
}

void wireTimetables(WindowCommands &commands, TimetableSources sources)
{
    // Each command holds its own copy of the sources and opens the window with no parent.
    commands.setDialog(WindowCommands::Dialog::MonthTimetable, [sources](const ButtonFace &face) {
        openTimetableWindow(TimetableKind::Month, sources, face);
    });
    commands.setDialog(WindowCommands::Dialog::RamadanTimetable, [sources](const ButtonFace &face) {
        openTimetableWindow(TimetableKind::Ramadan, sources, face);
    });
}

} // namespace zelvan::ui
