#pragma once

#include "core/athan/athan_playback.h"
#include "ui/qt_windows.h"

#include <functional>

class QWidget;

namespace zelvan::ui {

class WindowCommands;

/// Makes the scheduler's athan windows: each is told the city on `mainWindow`'s label, the face
/// of its clock toggle and whether the athan sound is off at that moment.
QtWindows::AthanWindowFactory athanWindowFactory(
    AthanContext &context, QWidget &mainWindow, std::function<bool()> soundOff);

/// Connects the athan to the running program: the athan windows, the muezzin chooser behind
/// the main window's "المـــــؤذن" button and the tray item "المؤذن  ...", and the tray's stop
/// item.
void wireAthan(AthanContext &context, QtWindows &windows, WindowCommands &commands,
    QWidget &mainWindow, std::function<bool()> soundOff);

} // namespace zelvan::ui
