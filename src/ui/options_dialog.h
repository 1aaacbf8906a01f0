#pragma once

#include "core/options/options_form.h"
#include "ui/shape_button.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTimeEdit;

namespace zelvan {
class Program;
}

namespace zelvan::ui {

class WindowCommands;

/// The options dialog: the reminders before and after each athan and their sounds, the athan's
/// sound switch, the daily alert message, the du'a pop-ups, the first of Ramadan, the Hijri
/// correction, the scheduled shutdown and the summer-time window. It opens on the settings as
/// they are; "موافق" writes and applies them to the running program, "خروج" leaves everything
/// as it was. Modal, created for each use, window class "TForm6".
class OptionsDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionsDialog)

public:
    static constexpr QSize kSize {601, 525};
    /// Control colours: on (its check box checked) and off.
    static constexpr QColor kOnColour {57, 128, 244};
    static constexpr QColor kOffColour {229, 229, 229};
    static constexpr QColor kCheckBoxColour {212, 219, 245};

    OptionsDialog(Program &program, const ButtonFace &face, QWidget *parent = nullptr);

    /// What the controls hold now.
    OptionsForm form() const;
    /// Puts the form into the controls, with the colours and enabling of their check boxes.
    void showForm(const OptionsForm &form);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// A check box with the controls it colours and the ones it enables.
    struct Switch {
        QCheckBox *box = nullptr;
        std::vector<QWidget *> coloured;
        std::vector<QWidget *> enabled;
    };

    void buildReminders();
    void buildAthanSound();
    void buildMessage();
    void buildDua();
    void buildCalendar();
    void buildShutdown();
    void buildSummer();
    void buildButtons(const ButtonFace &face);

    QCheckBox *makeCheckBox(const char *name, QPoint at);
    QComboBox *makeList(const char *name, const QRect &place, const QStringList &items);
    QSpinBox *makeSpinEdit(const char *name, const QRect &place, int minimum, int maximum);
    QTimeEdit *makeTimePicker(const char *name, const QRect &place);
    QLabel *makeText(const char *name, const QRect &place, const char *text, Qt::Alignment align);
    /// A text beside a check box that turns the box over when clicked.
    QLabel *makeToggleText(const char *name, const QRect &place, const char *text, QCheckBox *box);
    void addSwitch(QCheckBox *box, std::vector<QWidget *> coloured, std::vector<QWidget *> enabled);
    void showSwitch(const Switch &sw);
    void showSoundPicture();
    void clampSummerDay(QComboBox *day, QComboBox *month);
    void limitMessage();
    void acceptOptions();

    Program &m_program;
    bool m_loaded = false;
    std::vector<Switch> m_switches;

    struct ReminderControls {
        QCheckBox *box = nullptr;
        QSpinBox *minutes = nullptr;
    };
    std::array<ReminderControls, kReminderRows> m_before {};
    std::array<ReminderControls, kReminderRows> m_after {};
    QComboBox *m_beforeKind = nullptr;
    QComboBox *m_afterKind = nullptr;
    QCheckBox *m_athanSoundOff = nullptr;
    QLabel *m_soundOnPicture = nullptr;
    QLabel *m_soundOffPicture = nullptr;

    QCheckBox *m_messageOn = nullptr;
    QPlainTextEdit *m_message = nullptr;
    QTimeEdit *m_messageTime = nullptr;

    QCheckBox *m_duaOn = nullptr;
    QComboBox *m_duaInterval = nullptr;
    QSpinBox *m_duaStay = nullptr;
    QComboBox *m_duaSide = nullptr;
    QComboBox *m_duaEdge = nullptr;
    QComboBox *m_duaSound = nullptr;

    QDateEdit *m_ramadanFirst = nullptr;
    QComboBox *m_hijriCorrection = nullptr;

    QCheckBox *m_shutdownOn = nullptr;
    QComboBox *m_shutdownKind = nullptr;
    QTimeEdit *m_shutdownTime = nullptr;
    QComboBox *m_shutdownRepeat = nullptr;

    QCheckBox *m_summerOn = nullptr;
    QComboBox *m_summerStartDay = nullptr;
    QComboBox *m_summerStartMonth = nullptr;
    QComboBox *m_summerEndDay = nullptr;
    QComboBox *m_summerEndMonth = nullptr;

    ShapeButton *m_ok = nullptr;
    ShapeButton *m_exit = nullptr;
};

/// Creates the dialog, lends it the face, shows it modally and releases it.
void openOptionsDialog(Program &program, const ButtonFace &face, QWidget *parent = nullptr);

/// The dialog behind the main window's "خيارات" and the tray's "خيــــارات  ...", both with the
/// store opened first.
void wireOptions(Program &program, WindowCommands &commands);

} // namespace zelvan::ui
