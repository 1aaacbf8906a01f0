/*
 * Asks the user for a folder, has makePortableCopy write the program into it, and reports the
 * outcome in a message. Both dialogs come through PortableCopyDialogs, so any that are left empty
 * get the defaults below; on success the new folder is opened through the shell.
 */
#include "ui/portable_copy_command.h"

#include "core/companions/portable_copy.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace zelvan::ui {

// Qt's own dialog is used rather than the native one: only Qt's dialog has a child widget named
// "newFolderButton" that can be hidden. ReadOnly also keeps folders from being made or renamed
// inside the dialog's view.
QString pickFolder(
    QWidget *parent, const QString &title, const QString &startFolder, bool allowNewFolder)
{
    QFileDialog dialog(parent, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    QFileDialog::Options options = QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog;
    if (!allowNewFolder)
        options |= QFileDialog::ReadOnly;
    dialog.setOptions(options);
    if (!allowNewFolder) {
        if (QWidget *button = dialog.findChild<QWidget *>(QStringLiteral("newFolderButton")))
            button->hide();
    }
    // Cancelling, or accepting with nothing selected, gives an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void makePortableCopyInteractively(Shell &shell, PortableCopyDialogs dialogs)
{
    if (!dialogs.pickFolder)
        dialogs.pickFolder = [] { return pickFolder(nullptr, QString(), QString(), false); };
    if (!dialogs.message) {
        dialogs.message = [](const QString &text) {
            QMessageBox box(
                QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
            box.exec();
        };
    }

    const QString chosen = dialogs.pickFolder();
    // An empty choice (the user cancelled) stops here. Of the one-character paths, only the root
    // "/" goes on.
    if (chosen.size() <= 1 && chosen != QStringLiteral("/"))
        return;

    const std::string executableName
        = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    // The program's files are read from the current directory, and the running binary from
    // "/proc/self/exe"; the binary is copied under the name it runs with.
    const PortableCopyResult result = makePortableCopy(
        chosen.toStdString(), QDir::currentPath().toStdString(), "/proc/self/exe", executableName);
    if (!result.written) {
        dialogs.message(QString::fromUtf8(kPortableCopyFailed));
        return;
    }
    // The message comes first; the result of opening the folder is ignored.
    dialogs.message(QString::fromUtf8(kPortableCopyDone));
    (void)shell.open(result.folder.string());
}

} // namespace zelvan::ui
