#include "ui/qt_windows.h"

#include "ui/cannot_shut_down_notice.h"
#include "ui/handler_guard.h"
#include "ui/notice_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zelvan::ui {

namespace {

QString className(WindowKind kind)
{
    return QString::fromLatin1(windowClassName(kind));
}

} // namespace

QtWindows::QtWindows(Shell &shell, NoticeFunction notice)
    : m_shell(shell)
    , m_notice(notice ? std::move(notice) : NoticeFunction(&ShowNotice))
{
}

QWidget *QtWindows::findWindow(const QString &className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A native window comes into being at the first showing, as on the system
        // whose window lookup this follows; a window never shown is not found.
        if (widget->objectName() == className && widget->testAttribute(Qt::WA_WState_Created))
            return widget;
    }
    return nullptr;
}

bool QtWindows::exists(WindowKind kind) const
{
    return findWindow(className(kind)) != nullptr;
}

void QtWindows::takeDown(WindowKind kind)
{
    const QString name = className(kind);
    // Gone at once for the user and for every lookup, released once the current event is
    // over: a handler of the window may still be running below the caller (a message box it
    // opened). Hiding runs the window's hide handling, so nothing of it plays on in a modal
    // loop the caller goes into next (the exit confirmation).
    while (QWidget *widget = findWindow(name)) {
        widget->setObjectName(QString());
        widget->hide();
        widget->deleteLater();
    }
}

void QtWindows::openAthanWindow(const std::string &prayerName)
{
    if (!m_athanFactory)
        return;
    // Creating and showing a pop-up window is allowed to fail without a word.
    try {
        if (QWidget *window = m_athanFactory(QString::fromStdString(prayerName)))
            window->show();
    } catch (const std::exception &) {
    }
}

void QtWindows::openDuaWindow(int top)
{
    if (!m_duaFactory)
        return;
    try {
        QWidget *window = m_duaFactory();
        if (window == nullptr)
            return;
        window->move(window->x(), top);
        // On top, but the keyboard stays with the window the user is working in.
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
        window->raise();
    } catch (const std::exception &) {
    }
}

int QtWindows::screenHeight() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().height() : 0;
}

void QtWindows::showCannotShutDown(CannotShutDownForm form)
{
    // The notice is a courtesy: failing to show it leaves the program running as before.
    try {
        takeDown(WindowKind::CannotShutDown);
        auto *notice = new CannotShutDownNotice(form, m_shell);
        notice->show();
    } catch (const std::exception &) {
    }
}

void QtWindows::showUpdateNotice(const UpdateNotice &notice)
{
    if (!m_updateNoticeFactory)
        return;
    // Failing to show the notice leaves the program as it was.
    try {
        takeDown(WindowKind::Update);
        if (QWidget *window = m_updateNoticeFactory(notice))
            window->show();
    } catch (const std::exception &) {
    }
}

void QtWindows::showNotice(const std::string &line1, const std::string &line2, int width)
{
    // A notice of a given outer width has lines 20 pixels narrower, 10 on either side.
    const int lineWidth = width > 0 ? width - 20 : 0;
    m_notice(QString::fromStdString(line1), QString::fromStdString(line2), width, lineWidth);
}

void QtWindows::bringToFront()
{
    QWidget *main = findWindow(QStringLiteral("TMnFrm"));
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget != main)
            widget->raise();
    }
    if (main != nullptr && main->isVisible()) {
        main->raise();
        main->activateWindow();
    }
}

void QtWindows::showErrorReport(const std::string &text)
{
    ui::showErrorReport(QString::fromStdString(text));
}

} // namespace zelvan::ui
