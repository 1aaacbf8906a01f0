/*
 * Answers window questions and requests through Qt's top-level widgets. A window kind is found by
 * matching a top-level widget's object name against windowClassName(kind), so exists and takeDown
 * both depend on that name being set on the widget; notices and error reports go to the ui
 * helpers, and bringing forward acts on the main window passed in.
 */
#include "app/stand_in_ports.h"

#include "ui/handler_guard.h"
#include "ui/notice_window.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace zelvan::app {

namespace {

// Returns the first top-level widget whose object name equals the kind's name, or null when none
// matches.
QWidget *findWindow(WindowKind kind)
{
    const QString name = QString::fromLatin1(windowClassName(kind));
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

} // namespace

StandInWindows::StandInWindows(QWidget &mainWindow)
    : m_mainWindow(mainWindow)
{
}

bool StandInWindows::exists(WindowKind kind) const
{
    return findWindow(kind) != nullptr;
}

void StandInWindows::takeDown(WindowKind kind)
{
    // Deleting null does nothing, so taking down an absent window is a no-op; with two matching
    // widgets only the first is deleted.
    delete findWindow(kind);
}

int StandInWindows::screenHeight() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // 0 when there is no primary screen.
    return screen ? screen->geometry().height() : 0;
}

void StandInWindows::showNotice(const std::string &line1, const std::string &line2, int width)
{
    // The one notice with a width of its own (250) has lines 20 pixels narrower (230).
    ui::ShowNotice(QString::fromStdString(line1), QString::fromStdString(line2), width,
        width > 0 ? width - 20 : 0);
}

void StandInWindows::bringToFront()
{
    m_mainWindow.raise();
    m_mainWindow.activateWindow();
}

} // namespace zelvan::app

namespace zelvan::app {

void StandInWindows::showErrorReport(const std::string &text)
{
    ui::showErrorReport(QString::fromStdString(text));
}

} // namespace zelvan::app
