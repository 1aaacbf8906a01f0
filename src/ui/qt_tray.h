#pragma once

#include "core/ports.h"
#include "ui/balloon_popup.h"

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

class QAction;

namespace zelvan::ui {

/// The notification-area icon: the program icon with its tooltip, the menu on the right
/// button, and balloons. Clicking or double-clicking the icon asks for the
/// window to be restored.
class QtTray final : public QObject, public Tray {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtTray)

public:
    /// One menu item: its object name and caption ("-" is a separator).
    struct MenuItem {
        const char *name;
        const char *caption;
    };
    /// The menu's items, top to bottom.
    static const MenuItem kMenuItems[14];

    explicit QtTray(QObject *parent = nullptr);
    ~QtTray() override;

    void setToolTip(const std::string &text) override;
    void showBalloon(const std::string &text, BalloonIcon icon, int seconds) override;
    void setStopAthanEnabled(bool enabled) override;

    /// Whether the desktop has a notification area to show the icon in.
    static bool hostAvailable();

    QMenu *menu() const { return m_menu.get(); }
    /// The menu item with that object name ("exitItem", ...); null for an unknown name.
    QAction *item(const QString &name) const;
    QSystemTrayIcon *icon() const { return m_icon; }
    BalloonPopup *balloon() const { return m_balloon.get(); }

signals:
    /// The icon was clicked or double-clicked.
    void restoreRequested();

private:
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<BalloonPopup> m_balloon;
    QSystemTrayIcon *m_icon = nullptr;
};

/// A balloon or tooltip text for the screen: UTF-8 to Qt, each carriage return (or CR LF)
/// a line break, without blank lines before the first line or after the last.
QString trayText(const std::string &text);

} // namespace zelvan::ui
