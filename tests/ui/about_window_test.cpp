// The about window and the help pages: the window's face, and what its help button and
// address lines do before the page opens; the tray's pages, which do not minimize.
#include "support/fake_ports.h"
#include "ui/about_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

// Records each open request instead of opening anything, and reports success; the minimize
// callbacks below push into the same steps, so the order of both can be checked.
struct Recorder final : Shell {
    bool open(const std::string &target) override
    {
        steps.push_back("open " + target);
        return true;
    }
    std::vector<std::string> steps;
};

TEST(AboutWindow, ShowsThePictureWithHelpAndOkUnderAnEmptyTitle)
{
    Recorder shell;
    // The first argument gives the button face; the last, {}, passes no minimize callback.
    const auto about = ui::makeAboutWindow({QStringLiteral("button_small")}, shell, {});
    EXPECT_EQ(about->objectName(), QStringLiteral("TForm7"));
    EXPECT_EQ(about->height() + ui::NoticeWindow::kDialogFrame.height(), 335);
    EXPECT_TRUE(about->windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(about->windowTitle().trimmed(), QString());
    EXPECT_FALSE(about->helpButton()->isHidden());
    EXPECT_FALSE(about->pictureOkButton()->isHidden());
    EXPECT_FALSE(about->picturePanel()->isHidden());
}

TEST(AboutWindow, LinksCloseMinimizeAndThenOpen)
{
    struct Case {
        // A pointer to a NoticeWindow member returning the control, so one loop clicks the help
        // button and both address areas in turn.
        QAbstractButton *(ui::NoticeWindow::*control)() const;
        std::string target;
    };
    for (const Case &c :
        {Case {&ui::NoticeWindow::helpButton, "Help\\ReadMe.htm"},
            Case {&ui::NoticeWindow::webAddressArea, ZELVAN_PUBLISHER_URL},
            Case {&ui::NoticeWindow::emailArea, std::string("mailto:") + ZELVAN_PUBLISHER_EMAIL}}) {
        Recorder shell;
        bool closedBeforeMinimize = false;
        std::unique_ptr<ui::NoticeWindow> about;
        // The lambda captures about by reference and reads it only while the click runs, after the
        // assignment has finished.
        about = ui::makeAboutWindow({}, shell, [&] {
            // Records whether the window was already hidden when minimize ran, which proves it
            // closed first.
            closedBeforeMinimize = !about->isVisible();
            shell.steps.push_back("minimize");
        });
        about->show();
        ((*about).*c.control)()->click();
        EXPECT_TRUE(closedBeforeMinimize) << c.target;
        // The minimize step must come before the open step, and nothing else may be recorded.
        EXPECT_EQ(shell.steps, (std::vector<std::string> {"minimize", "open " + c.target}));
    }
}

TEST(AboutWindow, OkClosesWithoutOpeningAnything)
{
    Recorder shell;
    int minimized = 0;
    const auto about = ui::makeAboutWindow({}, shell, [&] { ++minimized; });
    about->show();
    about->pictureOkButton()->click();
    EXPECT_FALSE(about->isVisible());
    // OK neither opens a target nor calls minimize.
    EXPECT_TRUE(shell.steps.empty());
    EXPECT_EQ(minimized, 0);
}

TEST(AboutWindow, OpensModallyAndGoesWhenClosed)
{
    Recorder shell;
    // The zero-delay timer fires from the event loop while openAboutWindow has the window shown;
    // it checks that the window is modal and clicks OK to close it.
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("TForm7") && widget->isVisible()) {
                EXPECT_TRUE(widget->isModal());
                static_cast<ui::NoticeWindow *>(widget)->pictureOkButton()->click();
            }
        }
    });
    ui::openAboutWindow({}, shell, {});
    // After the call returns, no top-level TForm7 is left, so the window was destroyed rather than
    // only hidden.
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_NE(widget->objectName(), QStringLiteral("TForm7"));
}

} // namespace
} // namespace zelvan::test
