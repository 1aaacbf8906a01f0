/*
 * Builds the notification-area icon and its right-to-left menu from kMenuItems, and gives every
 * action, separators included, an object name so that item() can find it. QtTray owns the menu and
 * the balloon popup through unique_ptr, while the icon is a QObject child. Tooltip and balloon
 * texts go through trayText first, and a click or double click on the icon becomes
 * restoreRequested.
 */
#include "ui/qt_tray.h"

#include "ui/pictures.h"

#include <QAction>

namespace zelvan::ui {

// The order here is the menu's order from top to bottom. The count must match the declaration's
// 14.
const QtTray::MenuItem QtTray::kMenuItems[14] = {
    {"restoreItem", "إستــعادة ..."},
    {"cityItem", "المدينة  ..."},
    {"muezzinItem", "المؤذن  ..."},
    {"timetableItem", "مواقيت  ..."},
    {"ramadanItem", "شهر رمضان  ..."},
    {"optionsItem", "خيــــارات  ..."},
    {"aboutItem", "حول البرنامج ..."},
    {"stopAthanItem", "إيقاف الآذان"},
    {"helpItem", "مسـاعـدة"},
    {"whatsNewItem", "ما الجديد ؟"},
    {"portableCopySeparator", "-"},
    {"portableCopyItem", "إنشاء نسخة بورتابل"},
    {"exitSeparator", "-"},
    {"exitItem", "إنهــــاء"},
};

// Example: "\r\nA\r\rB\r\n" becomes "\nA\n\nB\n", then the lines "", "A", "", "B", "", then
// "A\n\nB". CR LF is replaced before a lone CR; in the other order, each CR LF would become two
// line breaks.
QString trayText(const std::string &text)
{
    QString result = QString::fromStdString(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Blank lines before the first line and after the last would only pad the balloon,
    // which has a margin of its own; the lines between keep their spacing.
    QStringList lines = result.split(QLatin1Char('\n'));
    // A line holding only white space counts as blank, so a text that is all blank gives an empty
    // text.
    while (!lines.isEmpty() && lines.constFirst().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

QtTray::QtTray(QObject *parent)
    : QObject(parent)
    , m_menu(std::make_unique<QMenu>())
    , m_balloon(std::make_unique<BalloonPopup>())
{
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_menu->setLayoutDirection(Qt::RightToLeft);
    QFont menuFont(QStringLiteral("Noto Sans Arabic"));
    menuFont.setPixelSize(14);
    m_menu->setFont(menuFont);
    // The program's paper and green; Arabic script's tall lines need little extra padding.
    m_menu->setStyleSheet(
        QStringLiteral("QMenu { background: #fdf9ef; border: 1px solid #216921; padding: 3px 0; }"
                       "QMenu::item { padding: 1px 16px 1px 28px; color: #1f2a1f; }"
                       "QMenu::item:selected { background: #216921; color: white; }"
                       "QMenu::item:disabled { color: #a09a88; }"
                       "QMenu::separator { height: 1px; background: #cdb88a; margin: 3px 8px; }"));
    for (const MenuItem &entry : kMenuItems) {
        const QString caption = QString::fromUtf8(entry.caption);
        // A separator also gets its object name, so item() finds it like any other entry.
        QAction *action
            = caption == QLatin1String("-") ? m_menu->addSeparator() : m_menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
    }
    // The stop item waits for an athan to stop.
    item(QStringLiteral("stopAthanItem"))->setEnabled(false);

    // The icon is a child of this object. The destructor hides it before Qt deletes it.
    m_icon = new QSystemTrayIcon(programIcon(), this);
    m_icon->setContextMenu(m_menu.get());
    connect(
        m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
            // Only a click or a double click restores; the context-menu and middle-button
            // activations do nothing here.
            if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick)
                emit restoreRequested();
        });
    m_icon->show();
}

QtTray::~QtTray()
{
    m_icon->hide();
}

bool QtTray::hostAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// A linear scan over the menu's actions that returns the first one with that object name.
QAction *QtTray::item(const QString &name) const
{
    for (QAction *action : m_menu->actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

void QtTray::setToolTip(const std::string &text)
{
    m_icon->setToolTip(trayText(text));
}

void QtTray::showBalloon(const std::string &text, BalloonIcon icon, int seconds)
{
    // An empty text takes down the balloon now showing instead of showing an empty one.
    if (text.empty()) {
        m_balloon->takeDown();
        return;
    }
    m_balloon->showMessage(trayText(text), icon, seconds, m_icon->geometry());
}

void QtTray::setStopAthanEnabled(bool enabled)
{
    item(QStringLiteral("stopAthanItem"))->setEnabled(enabled);
}

} // namespace zelvan::ui
