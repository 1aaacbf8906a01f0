// The cannot-shut-down notice in its two forms, its help link, and closing destroying it.
#include "support/fake_ports.h"
#include "ui/cannot_shut_down_notice.h"
#include "ui/click_area.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::CannotShutDownNotice;

// No event loop runs in these tests, so nothing removes an object queued for deferred deletion.
// This call delivers those events, and only then does a QPointer to a closed notice become null.
void processDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(CannotShutDownNotice, DesignFormShowsThePictureAndTheLinkFailureFormTheText)
{
    FakeShell shell;
    // Both forms share one shell, so the last check covers both of them: showing and closing a
    // notice without clicking its link must ask the shell to open nothing.
    for (const CannotShutDownForm form :
        {CannotShutDownForm::Design, CannotShutDownForm::Failure}) {
        const bool design = form == CannotShutDownForm::Design;
        SCOPED_TRACE(design ? "design" : "failure");
        // Made with new and never deleted by the test. Only close() may destroy it, which the
        // QPointer check further down confirms.
        auto *notice = new CannotShutDownNotice(form, shell);
        notice->show();
        EXPECT_EQ(notice->objectName(), QStringLiteral("TForm10"));
        EXPECT_EQ(notice->size(), QSize(333, 145));
        EXPECT_EQ(notice->windowTitle(), QStringLiteral(" "))
            << "a blank title, not the program's name";
        EXPECT_TRUE(notice->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(notice->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(notice->isModal());

        // Both children exist in either form, and the form only decides which one is visible. That
        // is why both lookups are asserted before the visibility checks.
        auto *link = notice->findChild<ui::ClickArea *>(QStringLiteral("helpLink"));
        auto *text = notice->findChild<QLabel *>(QStringLiteral("failureText"));
        ASSERT_NE(link, nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(link->isVisible(), design);
        EXPECT_EQ(link->geometry(), QRect(128, 80, 81, 25));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(text->isVisible(), !design);
        EXPECT_EQ(text->geometry(), QRect(22, 60, 289, 25));
        EXPECT_EQ(text->text(), QStringLiteral("لا يمكن إيقاف تشغيل جهاز الكمبيوتر"));
        EXPECT_LE(QFontMetrics(text->font()).horizontalAdvance(text->text()), 289);

        // The picture is drawn in the design form only: its link words are green.
        const QImage face = notice->grab().toImage();
        // Compares the pixel at the link's centre with the pixel at (40, 120), outside the link.
        // They must differ in the design form and match in the failure form.
        const QColor linkWords = face.pixelColor(link->geometry().center());
        EXPECT_EQ(linkWords != face.pixelColor(40, 120), design);

        // QPointer clears itself when its object is deleted, so it can tell whether the notice was
        // destroyed without touching freed memory.
        QPointer<CannotShutDownNotice> alive = notice;
        notice->close();
        processDeletions();
        EXPECT_TRUE(alive.isNull()) << "closing destroys it";
    }
    EXPECT_TRUE(shell.opened.empty());
}

TEST(CannotShutDownNotice, LinkOpensTheHibernationHelpAndClosesTheNotice)
{
    // Runs once with a working shell and once with a failing one. Either way exactly one open
    // request for the help page is recorded and the notice is destroyed, so a shell failure must
    // not keep the notice alive.
    for (const bool shellFails : {false, true}) {
        FakeShell shell;
        shell.fail = shellFails;
        QPointer<CannotShutDownNotice> notice
            = new CannotShutDownNotice(CannotShutDownForm::Design, shell);
        notice->show();
        auto *link = notice->findChild<ui::ClickArea *>(QStringLiteral("helpLink"));
        QTest::mouseClick(link, Qt::LeftButton);
        ASSERT_EQ(shell.opened.size(), 1u);
        EXPECT_EQ(shell.opened[0], "Help/Readme.htm");
        processDeletions();
        EXPECT_TRUE(notice.isNull());
    }
}

TEST(CannotShutDownNotice, EscapeClosesAndDestroysIt)
{
    FakeShell shell;
    QPointer<CannotShutDownNotice> notice
        = new CannotShutDownNotice(CannotShutDownForm::Failure, shell);
    notice->show();
    // Escape must act like close on this non-modal notice: once deferred deletions are delivered,
    // the notice is gone.
    QTest::keyClick(notice, Qt::Key_Escape);
    processDeletions();
    EXPECT_TRUE(notice.isNull());
}

} // namespace
} // namespace zelvan::test
