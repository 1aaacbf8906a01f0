#pragma once

#include "core/ports.h"

#include <QString>

#include <functional>

class QWidget;

namespace zelvan::ui {

/// The folder picker: only folders, optionally without the button that makes a new folder.
/// The chosen folder's path, or an empty text when the user cancelled.
QString pickFolder(
    QWidget *parent, const QString &title, const QString &startFolder, bool allowNewFolder);

/// What the portable copy asks of the user; the defaults are the folder picker (no title, no
/// start folder, no new-folder button) and the application's message box.
struct PortableCopyDialogs {
    std::function<QString()> pickFolder;
    std::function<void(const QString &)> message;
};

/// The tray's "إنشاء نسخة بورتابل": the user picks a folder; the program's files go into its
/// folder "Zelvan_3.3_Protable"; a message says whether that worked, and on success the
/// folder opens in the file manager. The files come from the current directory (the program
/// folder) and the running program from "/proc/self/exe".
void makePortableCopyInteractively(Shell &shell, PortableCopyDialogs dialogs = {});

} // namespace zelvan::ui
