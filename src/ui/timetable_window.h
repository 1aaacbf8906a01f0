#pragma once

// The timetable window: the current city's times day by day, for one month, the whole year or
// the thirty days of Ramadan, with the preview and printing of the listed month or Ramadan.

#include "core/ports.h"
#include "core/timetable/timetable_listing.h"
#include "ui/shape_button.h"
#include "ui/timetable_report.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QRadioButton;
class QTableView;
class QToolButton;

namespace zelvan {
class Program;
}

namespace zelvan::ui {

class WindowCommands;

/// The listed lines as a table: the date, then the seven times, in reading order (a
/// right-to-left view shows the date at the right).
class TimetableModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimetableModel)

public:
    static constexpr int kColumns = 8;

    explicit TimetableModel(QObject *parent = nullptr);
    void setLines(const std::vector<TimetableLine> &lines);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TimetableLine> m_lines;
};

/// Where the preview and print commands send a report; the standard one opens the print
/// preview window and prints on the default printer (or offers a PDF file).
struct ReportOutput {
    std::function<void(const TimetableReport &, ReportVariant, QWidget *)> preview;
    std::function<void(const TimetableReport &, ReportVariant, QWidget *)> print;
};
ReportOutput standardReportOutput();

/// The window, modal and created for each opening. Object name and window role "TForm4".
class TimetableWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimetableWindow)

public:
    static constexpr QSize kSize {522, 450};

    /// `city`: the main window's city name, printed on the reports; `face` goes to the
    /// window's three buttons.
    TimetableWindow(TimetableListing listing, const QString &city, const ButtonFace &face,
        ReportOutput output = standardReportOutput(), QWidget *parent = nullptr);

    const TimetableListing &listing() const { return m_listing; }
    QTableView *grid() const { return m_grid; }

    /// The preview and print commands: the report of the listed month or Ramadan.
    void previewReport(ReportVariant variant);
    void printReport(ReportVariant variant);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showMonth(int month);
    void showWholeYear();
    void showLines();
    void moveToToday();
    void enableReports(bool enable);
    ShapeButton *addButton(
        const QString &caption, const QRect &geometry, const char *name, const ButtonFace &face);
    QToolButton *addMenuArrow(
        ShapeButton *button, const char *name, const std::function<void(ReportVariant)> &command);

    TimetableListing m_listing;
    QString m_city;
    ReportOutput m_output;
    TimetableModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QRadioButton *m_wholeYear = nullptr;
    QRadioButton *m_oneMonth = nullptr;
    QComboBox *m_months = nullptr;
    QLabel *m_ramadanFirstDay = nullptr;
    ShapeButton *m_preview = nullptr;
    ShapeButton *m_print = nullptr;
    QToolButton *m_previewMenu = nullptr;
    QToolButton *m_printMenu = nullptr;
};

/// What the timetable commands read when they open the window.
struct TimetableSources {
    std::function<std::vector<DayRow>()> yearRows; // the current city's rows, calendar order
    std::function<TimetableSettings()> settings;
    std::function<DateTime()> today;
    std::function<QString()> city;
};

/// The running program's sources: its store and settings file, the clock, and the city on the
/// main window.
TimetableSources timetableSources(Program &program, Clock &clock, QWidget &mainWindow);

/// Builds the window of that kind from the sources, shows it modally and releases it.
void openTimetableWindow(TimetableKind kind, const TimetableSources &sources,
    const ButtonFace &face, QWidget *parent = nullptr);

/// Registers the month and the Ramadan timetable commands of the main window and the tray.
void wireTimetables(WindowCommands &commands, TimetableSources sources);

} // namespace zelvan::ui
