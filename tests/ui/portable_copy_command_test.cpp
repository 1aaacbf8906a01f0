// The portable copy as the tray runs it: the picked folder, the messages and the folder
// opened afterwards. The file set itself is tested in the core.
#include "core/companions/portable_copy.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "ui/portable_copy_command.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

namespace zelvan::test {
namespace {

namespace fs = std::filesystem;

// Holds the fake shell and every message the command shows. copyInto runs the command with a
// picker that returns the given folder and a sink that records each message.
struct CopyRun {
    std::vector<QString> messages;
    FakeShell shell;

    void copyInto(const QString &folder)
    {
        // An empty folder stands for a cancelled picker, as CancellingDoesNothing uses it.
        ui::makePortableCopyInteractively(shell,
            {[folder] { return folder; },
                [this](const QString &text) { messages.push_back(text); }});
    }
};

TEST(PortableCopyCommand, CopiesTheProgramFolderAndOpensTheCopy)
{
    TempDir chosen;
    CopyRun run;
    run.copyInto(QString::fromStdString(chosen.path().string()));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], QStringLiteral("    تمت علمية إنشاء نسخة بورتابل من البرنامج    "));
    // The copy goes into a fixed-named folder inside the chosen one, and the shell is asked to
    // open exactly that folder once.
    const fs::path portable = chosen / "Zelvan_3.3_Protable";
    EXPECT_EQ(run.shell.opened, std::vector<std::string> {portable.string()});
    // The build's program folder is the current directory: its database and sounds came along,
    // and the running program under its own name.
    EXPECT_TRUE(fs::exists(portable / "Data_"));
    EXPECT_TRUE(fs::exists(portable / "Tick.mp3"));
    EXPECT_TRUE(fs::is_directory(portable / "Help"));
    // /proc/self/exe names the running test binary. The copy must hold it under its own file name,
    // with the same size.
    const std::string self = fs::read_symlink("/proc/self/exe").filename().string();
    EXPECT_EQ(fs::file_size(portable / self), fs::file_size("/proc/self/exe"));
}

TEST(PortableCopyCommand, CancellingDoesNothing)
{
    CopyRun run;
    // An empty result from the picker means no copy, no message and nothing opened.
    run.copyInto(QString());
    EXPECT_TRUE(run.messages.empty());
    EXPECT_TRUE(run.shell.opened.empty());
}

TEST(PortableCopyCommand, AFolderThatCannotBeWrittenGetsTheFailureMessage)
{
    // The superuser is not held back by permission bits, so no failure could be seen.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    TempDir chosen;
    // Read and execute only: the folder can be listed but not written into.
    fs::permissions(chosen.path(), fs::perms::owner_read | fs::perms::owner_exec);
    CopyRun run;
    run.copyInto(QString::fromStdString(chosen.path().string()));
    // Write access is restored before any assertion, so a failing assertion cannot leave a folder
    // that TempDir is unable to remove.
    fs::permissions(chosen.path(), fs::perms::owner_all);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0],
        QStringLiteral("لم تتم عملية النسخ’ تأكد من أن القرص غير محمي ضد الكتابة"));
    EXPECT_TRUE(run.shell.opened.empty());
}

TEST(PortableCopyCommand, ThePickerOffersFoldersOnlyWithoutANewFolderButton)
{
    TempDir start;
    // The zero timer fires inside the picker's modal loop. It checks every visible QFileDialog and
    // accepts it, so pickFolder returns the start folder.
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
            EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
            // When the dialog holds no widget under this name, nothing is checked.
            if (QWidget *button = dialog->findChild<QWidget *>(QStringLiteral("newFolderButton"))) {
                EXPECT_FALSE(button->isVisible());
            }
            static_cast<QDialog *>(dialog)->accept();
        }
    });
    const QString picked
        = ui::pickFolder(nullptr, QString(), QString::fromStdString(start.path().string()), false);
    // Canonical paths are compared, so a symlink or trailing slash in the temporary path makes no
    // difference.
    EXPECT_EQ(QDir(picked).canonicalPath(),
        QDir(QString::fromStdString(start.path().string())).canonicalPath());
}

} // namespace
} // namespace zelvan::test
