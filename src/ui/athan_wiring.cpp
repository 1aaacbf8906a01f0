/*
 * Connects the athan to the Qt windows and the window commands. The factory reads the main
 * window's city label and clock-toggle face each time a window is made, so both reflect the moment
 * of the athan. The context and the main window are captured by reference and must outlive the
 * factory and the commands.
 */
#include "ui/athan_wiring.h"

#include "ui/athan_window.h"
#include "ui/muezzin_window.h"
#include "ui/shape_button.h"
#include "ui/window_commands.h"

#include <QLabel>

namespace zelvan::ui {

QtWindows::AthanWindowFactory athanWindowFactory(
    AthanContext &context, QWidget &mainWindow, std::function<bool()> soundOff)
{
    return [&context, &mainWindow, soundOff = std::move(soundOff)](const QString &prayerName) {
        AthanAnnouncement announcement;
        announcement.prayerName = prayerName;
        // Without a label of that name the city stays empty; without the toggle the default face
        // is kept.
        if (const auto *city = mainWindow.findChild<QLabel *>(QStringLiteral("cityName")))
            announcement.cityName = city->text();
        if (const auto *toggle
            = mainWindow.findChild<ShapeButton *>(QStringLiteral("clockModeButton")))
            announcement.face = toggle->face();
        // An empty soundOff function counts as sound on.
        announcement.soundOff = soundOff && soundOff();
        // Made without a parent; the window deletes itself when it closes.
        return static_cast<QWidget *>(new AthanWindow(context, announcement));
    };
}

void wireAthan(AthanContext &context, QtWindows &windows, WindowCommands &commands,
    QWidget &mainWindow, std::function<bool()> soundOff)
{
    windows.setAthanWindowFactory(athanWindowFactory(context, mainWindow, std::move(soundOff)));
    commands.setDialog(WindowCommands::Dialog::Muezzin,
        [&context](const ButtonFace &face) { openMuezzinChooser(context, face); });
    commands.setAction(WindowCommands::Action::StopAthan,
        [&context] { StopAthanFromTray(context.player, context.tray); });
}

} // namespace zelvan::ui
