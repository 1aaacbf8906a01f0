#pragma once

#include "core/ports.h"
#include "core/program/program.h"
#include "ui/qt_windows.h"

#include <functional>

namespace zelvan::ui {

class WindowCommands;

/// Connects the companion features to the running program: the update notices the program
/// asks for, the about window behind "حول البرنامج", the tray's help and what's-new pages and
/// its portable copy. `minimizeApplication` puts the program in the tray (the about window's
/// links and the notice's download button do that before they open a page).
void wireCompanions(Program &program, QtWindows &windows, WindowCommands &commands, Shell &shell,
    std::function<void()> minimizeApplication);

} // namespace zelvan::ui
