#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QCloseEvent;
class QHideEvent;
class QPaintEvent;
class QShowEvent;

namespace zelvan::ui {

class AnalogClock;
class ShapeButton;

/// The main window (window class "TMnFrm"): 670 x 485, fixed size, on top of other windows,
/// centred. A background picture carries the fixed texts; on it lie the city, the dates with
/// the weekday and Hijri-month pictures, the clock, the six times with their morning/evening
/// letters, the four elapsed/remaining labels, the seven menu buttons and the clock toggle.
/// It keeps no program state: the program hands it texts through MainWindowView, and its
/// buttons are found by their object names ("cityButton", ...) and connected by whoever
/// runs the commands.
class MainWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    static constexpr QSize kClientSize {670, 485};
    /// Font heights of the city label and of the four elapsed/remaining labels.
    static constexpr int kCityPixelHeight = 24;
    static constexpr int kTimePixelHeight = 19;
    /// The dates' height; a date too wide for its frame at it is drawn smaller.
    static constexpr int kDatePixelHeight = 19;
    static constexpr int kIndicatorPixelHeights[4] = {19, 21, 19, 21};
    /// The caption in the design state: the application title, three blanks, "- " and the
    /// design credit.
    static QString caption();

    explicit MainWindow(QWidget *parent = nullptr);

    /// Time labels and letter labels in the order Fajer, Sherook, Dahor, Aser, Makrib, Esha.
    const std::array<QLabel *, 6> &timeLabels() const { return m_times; }
    const std::array<QLabel *, 6> &letterLabels() const { return m_letters; }
    QLabel *cityLabel() const { return m_city; }
    QLabel *dateLabel() const { return m_date; }
    QLabel *weekdayImage() const { return m_weekday; }
    QLabel *hijriMonthImage() const { return m_hijriMonth; }
    QLabel *hijriDateLabel() const { return m_hijriDate; }
    /// Elapsed caption and wording, remaining caption and wording.
    const std::array<QLabel *, 4> &indicatorLabels() const { return m_indicator; }
    AnalogClock *clock() const { return m_clock; }
    ShapeButton *clockToggle() const { return m_toggle; }
    /// The seven menu buttons, top to bottom (city, muezzin, timetable, Ramadan, options, about,
    /// hide).
    const std::array<ShapeButton *, 7> &menuButtons() const { return m_menu; }

    /// Gives the face picture of the timetable button to the six other
    /// menu buttons.
    void shareButtonFace();

    /// Shows the weekday plaque (1 = Sunday, ..., 7 = Saturday); any other number keeps the
    /// plaque shown before and returns false.
    bool setWeekday(int weekday);
    /// Shows the Hijri month plaque (1 = Muharram, ..., 12); any other number keeps the plaque
    /// shown before and returns false.
    bool setHijriMonth(int month);


    /// What closing the window does. The handler decides by accepting or ignoring the
    /// event; without one the window closes.
    void setCloseHandler(std::function<void(QCloseEvent *)> handler);
    /// Runs when the window has been minimized (by the user, the system or minimizeToTray()).
    void setMinimizeHandler(std::function<void()> handler);
    /// Runs each time the window becomes the active window.
    void setActivateHandler(std::function<void()> handler);
    /// Runs the minimize handler, or minimizes the window when there is none.
    void minimizeToTray();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void runMinimizeHandler();

    std::array<QLabel *, 6> m_times {};
    std::array<QLabel *, 6> m_letters {};
    std::array<QLabel *, 4> m_indicator {};
    std::array<ShapeButton *, 7> m_menu {};
    QLabel *m_city = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_weekday = nullptr;
    QLabel *m_hijriMonth = nullptr;
    QLabel *m_hijriDate = nullptr;
    AnalogClock *m_clock = nullptr;
    ShapeButton *m_toggle = nullptr;
    std::function<void(QCloseEvent *)> m_onClose;
    std::function<void()> m_onMinimize;
    std::function<void()> m_onActivate;
    bool m_inMinimizeHandler = false;
    int m_weekdayNumber = 0;
    int m_hijriMonthNumber = 0;
};

} // namespace zelvan::ui
