// The desktop's "open" action: what reaches QDesktopServices for each kind of target.
#include "platform/desktop_shell.h"

#include "support/temp_dir.h"
#include "url_recorder.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using platform::DesktopShell;

// Each test runs with a temporary folder holding Help/ReadMe.htm and Help/What is new.htm as the
// current directory, and with m_desktop standing in for the desktop, so a URL that reaches
// QDesktopServices is recorded rather than opened.
class DesktopShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_dir / "Help");
        writeBytes(m_dir / "Help" / "ReadMe.htm", "<html></html>");
        writeBytes(m_dir / "Help" / "What is new.htm", "<html></html>");
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(m_dir.path()));
        // Schemes that must be refused (file, ftp, javascript) get a handler too, so a refusal
        // that still reached QDesktopServices would show up in m_desktop.opened.
        for (const char *scheme : {"file", "http", "https", "mailto", "ftp", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_desktop, "open");
    }
    void TearDown() override
    {
        // Handlers are removed before the members are destroyed, so no scheme is left pointing at
        // a destroyed recorder.
        for (const char *scheme : {"file", "http", "https", "mailto", "ftp", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QDir::setCurrent(m_oldCurrent);
    }

    // Absolute path inside the temporary folder, e.g. local("Help") gives <folder>/Help.
    QString local(const std::string &relative) const
    {
        return QString::fromStdString((m_dir.path() / relative).string());
    }

    TempDir m_dir;
    QString m_oldCurrent;
    UrlRecorder m_desktop;
    DesktopShell m_shell;
};

TEST_F(DesktopShellTest, OpensLocalPagesOfTheProgramFolderWithoutRegardToCase)
{
    const struct {
        const char *target;
        const char *file;
    } cases[] = {
        {"Help\\ReadMe.htm", "Help/ReadMe.htm"},
        {"Help/readme.htm", "Help/ReadMe.htm"},
        {"HELP\\What is new.HTM", "Help/What is new.htm"},
        {"Help", "Help"},
    };
    // Backslashes and any letter case must lead to the one file on disk with its real case, e.g.
    // HELP\What is new.HTM to Help/What is new.htm, and a folder opens like a page.
    for (const auto &c : cases) {
        m_desktop.opened.clear();
        EXPECT_TRUE(m_shell.open(c.target)) << c.target;
        ASSERT_EQ(m_desktop.opened.size(), 1) << c.target;
        EXPECT_EQ(m_desktop.opened[0], QUrl::fromLocalFile(local(c.file))) << c.target;
    }
    // An absolute folder (the portable copy's) opens as it is.
    m_desktop.opened.clear();
    EXPECT_TRUE(m_shell.open(m_dir.path().string()));
    EXPECT_EQ(
        m_desktop.opened, QList<QUrl> {QUrl::fromLocalFile(QString::fromStdString(m_dir.path()))});
}

TEST_F(DesktopShellTest, OpensWebAndMailAddresses)
{
    const struct {
        const char *target;
        const char *url;
    } cases[] = {
        {"https://publisher.example/download", "https://publisher.example/download"},
        {"http://publisher.example", "http://publisher.example"},
        {"  HTTPS://publisher.example/a?b=1 ", "https://publisher.example/a?b=1"},
        {"mailto:someone@publisher.example", "mailto:someone@publisher.example"},
        // As a browser would take it from the address bar.
        {"https://publisher.example/What is new.htm",
            "https://publisher.example/What%20is%20new.htm"},
    };
    for (const auto &c : cases) {
        m_desktop.opened.clear();
        EXPECT_TRUE(m_shell.open(c.target)) << c.target;
        // The blanks around the third target are dropped, and the space in the last path reaches
        // the handler as %20.
        EXPECT_EQ(m_desktop.opened, QList<QUrl> {QUrl(QString::fromLatin1(c.url))}) << c.target;
    }
}

TEST_F(DesktopShellTest, RefusesOtherSchemesMissingFilesAndBrokenAddresses)
{
    for (const char *target :
        {"file:///etc/passwd", "javascript:alert(1)", "ftp://publisher.example/x",
            "smb://server/share", "Help\\Missing.htm", "/nonexistent/ReadMe.htm", "", "   ",
            "https://", "http:///path-without-host", "mailto:"})
        EXPECT_FALSE(m_shell.open(target)) << target;
    // Every refused target, the file: URL included, returned false without calling any handler.
    EXPECT_TRUE(m_desktop.opened.isEmpty());
}

} // namespace
} // namespace zelvan::test
