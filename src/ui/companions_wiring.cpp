/*
 * Registers the companion features on the program's window factory and command table. The
 * update-notice factory builds a notice window whose steps acknowledge the notice, minimize the
 * program and open its link. The about, help, what's-new and portable-copy commands each get a
 * lambda. These lambdas hold program, commands and shell by reference, so all three must outlive
 * the windows and commands they are registered on.
 */
#include "ui/companions_wiring.h"

#include "ui/about_window.h"
#include "ui/portable_copy_command.h"
#include "ui/update_notice_window.h"
#include "ui/window_commands.h"

namespace zelvan::ui {

void wireCompanions(Program &program, QtWindows &windows, WindowCommands &commands, Shell &shell,
    std::function<void()> minimizeApplication)
{
    windows.setUpdateNoticeFactory(
        [&program, &commands, minimizeApplication](const UpdateNotice &notice) -> QWidget * {
            // The steps, in order: acknowledge the notice, minimize the program, open the notice's
            // link. The two notice-taking steps call the update check on the program captured
            // here.
            UpdateNoticeWindow::DownloadSteps steps {
                [&program](const UpdateNotice &n) { program.updateCheck().Acknowledge(n); },
                minimizeApplication,
                [&program](const UpdateNotice &n) { program.updateCheck().OpenLink(n); },
            };
            // Each notice gets a new window, which is returned to the caller; the button face is
            // lent by the commands object.
            return new UpdateNoticeWindow(notice, commands.lentFace(), std::move(steps));
        });

    commands.setAction(WindowCommands::Action::About, [&commands, &shell, minimizeApplication] {
        openAboutWindow(commands.lentFace(), shell, minimizeApplication);
    });
    // The tray's pages open without minimizing the program; a missing page shows nothing.
    commands.setAction(WindowCommands::Action::Help, [&shell] { (void)shell.open(kReadMePage); });
    commands.setAction(
        WindowCommands::Action::WhatsNew, [&shell] { (void)shell.open(kWhatIsNewPage); });
    commands.setAction(
        WindowCommands::Action::PortableCopy, [&shell] { makePortableCopyInteractively(shell); });
}

} // namespace zelvan::ui
