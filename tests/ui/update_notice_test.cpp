// The update notice: its texts, the download button's steps in order, the exit button, and a
// second notice replacing the first through the Windows port.
#include "support/fake_ports.h"
#include "ui/qt_windows.h"
#include "ui/update_notice_window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::QtWindows;
using ui::UpdateNoticeWindow;

// Runs UpdateNoticeWindow with recording callbacks for its three download steps and checks its
// texts, geometry and the order of those steps. Windows made with new are tracked by QPointer,
// which turns null once the window deletes itself. processDeletions delivers pending deleteLater
// events without an event loop, so self-deletion can be observed right after a click. The last
// test goes through QtWindows, which finds the notice by its object name and replaces an open one.
void processDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

UpdateNotice mobileNotice()
{
    // Fields in order: version, text, link and mobile id, as the labels and the store and open
    // steps show.
    return {"1.5", "نسخة الهاتف متاحة الآن للتحميل", "https://example.org/mobile", "9"};
}

TEST(UpdateNoticeWindow, ShowsTheVersionAndTextAtItsSize)
{
    UpdateNoticeWindow window(mobileNotice(), {QStringLiteral("button_small")}, {});
    EXPECT_EQ(window.objectName(), QStringLiteral("TFrm_Update_Win"));
    EXPECT_EQ(window.windowRole(), QStringLiteral("TFrm_Update_Win"));
    EXPECT_EQ(window.size(), QSize(436, 208));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.versionLabel()->text(), QStringLiteral("1.5"));
    EXPECT_EQ(window.textLabel()->text(), QStringLiteral("نسخة الهاتف متاحة الآن للتحميل"));
    EXPECT_TRUE(window.textLabel()->wordWrap());
    EXPECT_EQ(window.downloadButton()->text(), QStringLiteral("تحميل"));
    EXPECT_EQ(window.exitButton()->text(), QStringLiteral("خروج"));
    EXPECT_EQ(window.downloadButton()->geometry(), QRect(258, 149, 104, 45));
    EXPECT_EQ(window.exitButton()->geometry(), QRect(74, 149, 104, 45));
}

TEST(UpdateNoticeWindow, DownloadStoresClosesMinimizesThenOpens)
{
    std::vector<std::string> steps;
    bool visibleAtMinimize = true;
    QPointer<UpdateNoticeWindow> window;
    // On the heap because the download click ends with the window deleting itself, as the null
    // QPointer below shows.
    window = new UpdateNoticeWindow(mobileNotice(), {},
        {
            [&](const UpdateNotice &n) { steps.push_back("store " + n.mobileId); },
            [&] {
                // The QPointer guard gives false once the window is gone; either way a false here
                // shows the window was closed before the minimize step.
                visibleAtMinimize = window && window->isVisible();
                steps.push_back("minimize");
            },
            [&](const UpdateNotice &n) { steps.push_back("open " + n.link); },
        });
    window->show();
    window->downloadButton()->click();
    EXPECT_EQ(steps,
        (std::vector<std::string> {"store 9", "minimize", "open https://example.org/mobile"}));
    EXPECT_FALSE(visibleAtMinimize);
    processDeletions();
    EXPECT_TRUE(window.isNull());
}

TEST(UpdateNoticeWindow, ExitClosesAndDoesNothingElse)
{
    int steps = 0;
    QPointer<UpdateNoticeWindow> window = new UpdateNoticeWindow(mobileNotice(), {},
        {[&](const UpdateNotice &) { ++steps; }, [&] { ++steps; },
            [&](const UpdateNotice &) { ++steps; }});
    window->show();
    window->exitButton()->click();
    processDeletions();
    EXPECT_TRUE(window.isNull());
    // Any of the three callbacks would raise the count, so the exit button runs none of them.
    EXPECT_EQ(steps, 0);
}

TEST(UpdateNoticeWindow, ASecondNoticeReplacesTheFirst)
{
    FakeShell shell;
    QtWindows windows(shell);
    // QtWindows builds each notice through this factory; these windows get no callbacks.
    windows.setUpdateNoticeFactory([](const UpdateNotice &notice) -> QWidget * {
        return new UpdateNoticeWindow(notice, {}, {});
    });
    windows.showUpdateNotice({"3.31", "سطح المكتب", "https://example.org/d", "0"});
    QPointer<QWidget> first = QtWindows::findWindow(QStringLiteral("TFrm_Update_Win"));
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(windows.exists(WindowKind::Update));

    windows.showUpdateNotice(mobileNotice());
    // The first notice goes through a deferred delete, so it is only gone after the posted
    // deletions run.
    processDeletions();
    EXPECT_TRUE(first.isNull());
    auto *second = qobject_cast<UpdateNoticeWindow *>(
        QtWindows::findWindow(QStringLiteral("TFrm_Update_Win")));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->notice().mobileId, "9");
    // Takes the second notice down so it does not outlive the test.
    windows.takeDown(WindowKind::Update);
}

} // namespace
} // namespace zelvan::test
