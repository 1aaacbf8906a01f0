#include "ui/window_commands.h"

#include "core/program_end.h"
#include "ui/exit_confirmation.h"
#include "ui/handler_guard.h"
#include "ui/main_window.h"
#include "ui/qt_tray.h"
#include "ui/qt_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace zelvan::ui {

WindowCommands::WindowCommands(MainWindow &mainWindow, QtTray &tray,
    ExitConfirmation &exitConfirmation, Windows &windows, ProgramCommands program, QObject *parent)
    : QObject(parent)
    , m_main(mainWindow)
    , m_tray(tray)
    , m_exitConfirmation(exitConfirmation)
    , m_windows(windows)
    , m_program(std::move(program))
    , m_trayHost(&QtTray::hostAvailable)
    , m_quit([] { QCoreApplication::exit(0); })
{
    // The program lives in the tray: hiding or closing its last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    m_main.setCloseHandler([this](QCloseEvent *event) { onClose(event); });
    m_main.setMinimizeHandler([this] { guarded([this] { minimizeToTray(); }); });

    connect(&m_tray, &QtTray::restoreRequested, this, [this] { guarded([this] { restore(); }); });
    // On a desktop without a tray the tray's menu opens on the window itself: it is then the
    // only way to the menu, and to the exit. With a tray the icon has it.
    m_main.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_main, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (!(m_trayHost && m_trayHost()))
            m_tray.menu()->popup(m_main.mapToGlobal(at));
    });

    connectButton("cityButton", [this] { openStoreDialog(Dialog::CityMap); });
    connectButton("muezzinButton", [this] { openDialog(Dialog::Muezzin); });
    connectButton("timetableButton", [this] { openStoreDialog(Dialog::MonthTimetable); });
    connectButton("ramadanButton", [this] { openStoreDialog(Dialog::RamadanTimetable); });
    connectButton("optionsButton", [this] { openStoreDialog(Dialog::Options); });
    connectButton("aboutButton", [this] { runAction(Action::About); });
    // "خروج" closes the window, which hides the program; it does not end it.
    connectButton("hideButton", [this] { m_main.close(); });

    connectItem("restoreItem", [this] { restore(); });
    connectItem("cityItem", [this] { openDialog(Dialog::CityMap); });
    connectItem("muezzinItem", [this] { openDialog(Dialog::Muezzin); });
    connectItem("timetableItem", [this] { openStoreDialog(Dialog::MonthTimetable); });
    connectItem("ramadanItem", [this] { openStoreDialog(Dialog::RamadanTimetable); });
    connectItem("optionsItem", [this] { openStoreDialog(Dialog::Options); });
    connectItem("aboutItem", [this] { runAction(Action::About); });
    connectItem("stopAthanItem", [this] { runAction(Action::StopAthan); });
    connectItem("helpItem", [this] { runAction(Action::Help); });
    connectItem("whatsNewItem", [this] { runAction(Action::WhatsNew); });
    connectItem("portableCopyItem", [this] { runAction(Action::PortableCopy); });
    connectItem("exitItem", [this] { exitProgram(); });
}

WindowCommands::~WindowCommands()
{
    m_main.setCloseHandler({});
    m_main.setMinimizeHandler({});
}

void WindowCommands::connectButton(const char *name, std::function<void()> handler)
{
    auto *button = m_main.findChild<QAbstractButton *>(QString::fromLatin1(name));
    if (button == nullptr)
        return;
    connect(button, &QAbstractButton::clicked, this,
        [handler = std::move(handler)] { guarded(handler); });
}

void WindowCommands::connectItem(const char *name, std::function<void()> handler)
{
    QAction *action = m_tray.item(QString::fromLatin1(name));
    if (action == nullptr)
        return;
    connect(
        action, &QAction::triggered, this, [handler = std::move(handler)] { guarded(handler); });
}

void WindowCommands::setDialog(Dialog dialog, DialogOpener opener)
{
    m_dialogs[dialog] = std::move(opener);
}

void WindowCommands::setAction(Action action, std::function<void()> handler)
{
    m_actions[action] = std::move(handler);
}

ButtonFace WindowCommands::lentFace() const
{
    const auto *toggle = m_main.findChild<ShapeButton *>(QStringLiteral("clockModeButton"));
    return toggle != nullptr ? toggle->face() : ButtonFace {QStringLiteral("button_small")};
}

void WindowCommands::openStoreDialog(Dialog dialog)
{
    const auto found = m_dialogs.find(dialog);
    if (found == m_dialogs.end() || !found->second)
        return;
    const DialogOpener &opener = found->second;
    const ButtonFace face = lentFace();
    m_program.runStoreDialog([&opener, &face] { opener(face); });
}

void WindowCommands::openDialog(Dialog dialog)
{
    const auto found = m_dialogs.find(dialog);
    if (found == m_dialogs.end() || !found->second)
        return;
    // Failures while the dialog is created, shown or released are ignored; the end of the
    // program, asked for from inside it, is not.
    try {
        found->second(lentFace());
    } catch (const ProgramEndRequested &) {
        throw;
    } catch (const std::exception &) {
    }
}

void WindowCommands::runAction(Action action)
{
    const auto found = m_actions.find(action);
    if (found != m_actions.end() && found->second)
        found->second();
}

void WindowCommands::restore()
{
    m_main.showNormal();
    m_main.raise();
    m_main.activateWindow();
    // An athan window stays above the main window, with its OK button in reach: raised now,
    // and again once the window system has shown the main window.
    raiseAthanWindow();
    QTimer::singleShot(0, this, [this] { raiseAthanWindow(); });
}

void WindowCommands::raiseAthanWindow()
{
    if (QWidget *athan
        = QtWindows::findWindow(QString::fromLatin1(windowClassName(WindowKind::Athan))))
        athan->raise();
}

void WindowCommands::hideWindow()
{
    if (m_trayHost && m_trayHost()) {
        m_main.hide();
    } else if (!m_main.isMinimized()) {
        // No tray to come back from: the taskbar entry is the way back.
        m_main.showMinimized();
    }
}

void WindowCommands::minimizeToTray()
{
    if (m_minimizing)
        return;
    m_minimizing = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset {m_minimizing};
    hideWindow();
    m_program.minimizeToTray();
}

void WindowCommands::exitProgram()
{
    QAction *exitItem = m_tray.item(QStringLiteral("exitItem"));
    exitItem->setEnabled(false);
    // The item comes back even when a step fails, so that the program can still be ended.
    struct Reenable {
        QAction *item;
        ~Reenable() { item->setEnabled(true); }
    } reenable {exitItem};

    const ButtonFace face = lentFace();
    m_exitConfirmation.noButton()->setFace(face);
    m_exitConfirmation.yesButton()->setFace(face);
    if (m_windows.exists(WindowKind::Athan))
        m_windows.takeDown(WindowKind::Athan);
    if (m_exitConfirmation.exec() == QDialog::Accepted) {
        m_program.exit();
        m_quit();
    }
}

void WindowCommands::onClose(QCloseEvent *event)
{
    // On the way out the window closes; otherwise closing only hides the program in the tray.
    if (m_program.exitConfirmed && m_program.exitConfirmed()) {
        event->accept();
        return;
    }
    event->ignore();
    guarded([this] { minimizeToTray(); });
}

} // namespace zelvan::ui
