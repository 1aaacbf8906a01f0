// The exit confirmation: its frame and controls, "نعم" and "لا", and the mark it leaves
// once shown, which a second start of the program is told about.
#include "ui/exit_confirmation.h"
#include "ui/shape_button.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::ExitConfirmation;

// The checks here are exact geometry, window flags and texts. The question is checked both against
// a pixel-size ceiling and against its 208-pixel width in its own font.
TEST(ExitConfirmation, HasItsFrameQuestionAndButtons)
{
    ExitConfirmation form;
    EXPECT_EQ(form.objectName(), QStringLiteral("TChkFrm"));
    EXPECT_EQ(form.size(), QSize(240, 130));
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" ")) << "a blank title, not the program's name";
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // The frame offers neither a close nor a minimize button.
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));

    auto *question = form.findChild<QLabel *>(QStringLiteral("question"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), QStringLiteral("مـوافـق على إنهـاء الـبرنـامـج"));
    EXPECT_EQ(question->geometry(), QRect(16, 29, 208, 29));
    // The pixel size is only bounded, not fixed. A smaller font still passes as long as the whole
    // question fits within 208 pixels.
    EXPECT_LE(question->font().pixelSize(), 19);
    EXPECT_TRUE(question->font().bold());
    EXPECT_LE(QFontMetrics(question->font()).horizontalAdvance(question->text()), 208)
        << "the whole question shows";

    EXPECT_EQ(form.yesButton()->objectName(), QStringLiteral("yesButton"));
    EXPECT_EQ(form.yesButton()->text(), QStringLiteral("نعم"));
    EXPECT_EQ(form.yesButton()->geometry(), QRect(129, 80, 94, 34));
    EXPECT_EQ(form.noButton()->objectName(), QStringLiteral("noButton"));
    EXPECT_EQ(form.noButton()->text(), QStringLiteral("لا"));
    EXPECT_EQ(form.noButton()->geometry(), QRect(17, 80, 94, 34));
    EXPECT_EQ(form.noButton()->font().pixelSize(), 16);
    EXPECT_EQ(form.noButton()->cursor().shape(), Qt::PointingHandCursor);
}

TEST(ExitConfirmation, NoRejectsTheExitYesAcceptsIt)
{
    ExitConfirmation form;
    // exec() blocks in its own event loop. The zero-delay timer, parented to the form, fires
    // inside that loop and clicks the button. The same form is then run again to show that it can
    // be reused after a rejection.
    QTimer::singleShot(0, &form, [&form] { QTest::mouseClick(form.noButton(), Qt::LeftButton); });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());

    QTimer::singleShot(0, &form, [&form] { QTest::mouseClick(form.yesButton(), Qt::LeftButton); });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

// hasBeenShown turns true at the first exec and stays true while the form is hidden. firstShown is
// emitted only once across two showings.
TEST(ExitConfirmation, MarksTheRunningCopyFromItsFirstShowingOn)
{
    ExitConfirmation form;
    QSignalSpy firstShown(&form, &ExitConfirmation::firstShown);
    EXPECT_FALSE(form.hasBeenShown()) << "built hidden at start-up";

    // The timer calls reject from inside exec's loop, so each exec returns without any click.
    QTimer::singleShot(0, &form, &ExitConfirmation::reject);
    form.exec();
    EXPECT_TRUE(form.hasBeenShown());
    QTimer::singleShot(0, &form, &ExitConfirmation::reject);
    form.exec();
    EXPECT_TRUE(form.hasBeenShown()) << "stays marked while hidden";
    EXPECT_EQ(firstShown.count(), 1);
}

} // namespace
} // namespace zelvan::test
