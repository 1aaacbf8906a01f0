#pragma once

#include "core/ports.h"
#include "core/program/program.h"
#include "ui/shape_button.h"

#include <QObject>

#include <functional>
#include <map>

class QCloseEvent;

namespace zelvan::ui {

class MainWindow;
class QtTray;
class ExitConfirmation;

/// What the window commands ask of the program object.
struct ProgramCommands {
    std::function<void()> minimizeToTray; // tooltip, balloon and its countdown
    /// Opens the store, runs the dialog, closes the store; throws ProgramEndRequested when
    /// the store cannot be opened.
    std::function<void(const std::function<void()> &)> runStoreDialog;
    std::function<void()> exit; // stops the scheduler and closes the store
    std::function<bool()> exitConfirmed; // whether the exit was confirmed
};

/// The commands of a running Program.
inline ProgramCommands programCommands(Program &program)
{
    return {
        [&program] { program.MinimizeToTray(); },
        [&program](const std::function<void()> &dialog) { program.RunStoreDialog(dialog); },
        [&program] { program.Exit(); },
        [&program] { return program.state().exitConfirmed; },
    };
}

/// Connects the main window's buttons and the tray menu to what they do: restoring the
/// window, hiding it in the tray (on minimize, on close, on "خروج"), the confirmed exit,
/// and the dialogs and pages, which their own code registers here. A command whose dialog
/// or action is not registered does nothing. Every handler runs inside the handler guard.
class WindowCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowCommands)

public:
    /// The modal dialogs the commands open.
    enum class Dialog {
        CityMap, // "المدينـــة" (store first), tray "المدينة  ..." (store untouched)
        Muezzin, // "المـــــؤذن", tray "المؤذن  ..."
        MonthTimetable, // "مـواقيــت", tray "مواقيت  ..." (store first)
        RamadanTimetable, // "شهر رمضـان", tray "شهر رمضان  ..." (store first)
        Options, // "خيارات", tray "خيــــارات  ..." (store first)
    };
    /// Creates the dialog, lends `face` to its buttons, prepares it, shows it modally and
    /// releases it.
    using DialogOpener = std::function<void(const ButtonFace &face)>;

    /// The commands that are not a store dialog.
    enum class Action {
        About, // "حول البرنامج", tray "حول البرنامج ..."
        StopAthan, // tray "إيقاف الآذان": stops the athan
        Help, // tray "مسـاعـدة"
        WhatsNew, // tray "ما الجديد ؟"
        PortableCopy, // tray "إنشاء نسخة بورتابل"
    };

    /// Takes over the main window's close and minimize handlers; its buttons are found by
    /// their object names.
    WindowCommands(MainWindow &mainWindow, QtTray &tray, ExitConfirmation &exitConfirmation,
        Windows &windows, ProgramCommands program, QObject *parent = nullptr);
    /// Gives the main window back its plain close and minimize.
    ~WindowCommands() override;

    void setDialog(Dialog dialog, DialogOpener opener);
    void setAction(Action action, std::function<void()> handler);

    /// Whether the desktop has a tray (by default, asked of the desktop each time).
    void setTrayHostCheck(std::function<bool()> check) { m_trayHost = std::move(check); }
    /// Ends the event loop after a confirmed exit (by default QCoreApplication::exit(0)).
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }

    /// The face of the main window's clock toggle, which dialogs borrow.
    ButtonFace lentFace() const;

public slots:
    /// The main window and its taskbar entry come back, in front; an athan window stays
    /// above it.
    void restore();
    /// The minimize-to-tray handler: the window leaves the taskbar (or, with no tray to
    /// come back from, stays minimized in it) and the program shows its balloon.
    void minimizeToTray();
    /// The exit: confirmation, then the end of the program on "نعم".
    void exitProgram();

private:
    void connectButton(const char *name, std::function<void()> handler);
    void connectItem(const char *name, std::function<void()> handler);
    void openStoreDialog(Dialog dialog);
    void openDialog(Dialog dialog);
    void runAction(Action action);
    void hideWindow();
    void raiseAthanWindow();
    void onClose(QCloseEvent *event);

    MainWindow &m_main;
    QtTray &m_tray;
    ExitConfirmation &m_exitConfirmation;
    Windows &m_windows;
    ProgramCommands m_program;
    std::map<Dialog, DialogOpener> m_dialogs;
    std::map<Action, std::function<void()>> m_actions;
    std::function<bool()> m_trayHost;
    std::function<void()> m_quit;
    bool m_minimizing = false;
};

} // namespace zelvan::ui
