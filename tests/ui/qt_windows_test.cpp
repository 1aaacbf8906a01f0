// The Windows port over live widgets: lookup and take-down by window class name, the
// cannot-shut-down notice replacing an earlier one, and the pop-up factories.
#include "support/fake_ports.h"
#include "ui/cannot_shut_down_notice.h"
#include "ui/qt_windows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::QtWindows;

// Delivers pending deleteLater events, so windows that were taken down are destroyed before the
// next check.
void processDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts top-level widgets with this object name, whether shown or hidden.
int countNamed(const QString &name)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name ? 1 : 0;
    return count;
}

// WindowKind::Athan is found as the top-level widget named "THasab".
TEST(QtWindows, FindsAShownWindowByItsClassNameAndTakesItDown)
{
    FakeShell shell;
    QtWindows windows(shell);
    EXPECT_FALSE(windows.exists(WindowKind::Athan));

    QPointer<QWidget> athan = new QWidget;
    athan->setObjectName(QStringLiteral("THasab"));
    EXPECT_FALSE(windows.exists(WindowKind::Athan)) << "never shown: no window yet";
    athan->show();
    EXPECT_TRUE(windows.exists(WindowKind::Athan));
    EXPECT_FALSE(windows.exists(WindowKind::Dua));
    athan->hide();
    EXPECT_TRUE(windows.exists(WindowKind::Athan)) << "a hidden window still exists";

    windows.takeDown(WindowKind::Dua); // none: nothing happens
    athan->show();
    // takeDown hides the window at once but defers its deletion. QPointer turns null only when the
    // widget is deleted, which lets the test see each stage.
    windows.takeDown(WindowKind::Athan);
    EXPECT_FALSE(windows.exists(WindowKind::Athan));
    ASSERT_FALSE(athan.isNull()) << "a handler of the window may still be running below";
    EXPECT_FALSE(athan->isVisible()) << "gone for the user at once";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(athan.isNull()) << "released once the current event is over";
}

TEST(QtWindows, CannotShutDownNoticeReplacesAnEarlierOne)
{
    FakeShell shell;
    QtWindows windows(shell);
    // Pending deletions are flushed after each show, so only live notices are found and counted.
    windows.showCannotShutDown(CannotShutDownForm::Design);
    processDeletions();
    ASSERT_TRUE(windows.exists(WindowKind::CannotShutDown));
    auto *first = qobject_cast<ui::CannotShutDownNotice *>(
        QtWindows::findWindow(QStringLiteral("TForm10")));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->form(), CannotShutDownForm::Design);

    QPointer<ui::CannotShutDownNotice> earlier = first;
    // Showing the Failure form removes the Design one. After the flush the earlier pointer is null
    // and only one "TForm10" remains.
    windows.showCannotShutDown(CannotShutDownForm::Failure);
    processDeletions();
    EXPECT_TRUE(earlier.isNull());
    EXPECT_EQ(countNamed(QStringLiteral("TForm10")), 1);
    auto *second = qobject_cast<ui::CannotShutDownNotice *>(
        QtWindows::findWindow(QStringLiteral("TForm10")));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->form(), CannotShutDownForm::Failure);
    // Taken down and flushed, so no notice outlives the test.
    windows.takeDown(WindowKind::CannotShutDown);
    processDeletions();
}

TEST(QtWindows, OpensPopUpsThroughTheirFactoriesOnceRegistered)
{
    FakeShell shell;
    QtWindows windows(shell);
    // With no factories registered, both calls do nothing.
    windows.openAthanWindow("الظهر"); // no factory yet: nothing at all
    windows.openDuaWindow(10);
    EXPECT_FALSE(windows.exists(WindowKind::Athan));
    EXPECT_FALSE(windows.exists(WindowKind::Dua));

    QString prayer;
    // The factory receives the prayer name. Its widget's object name is what makes it the Athan
    // window, which is then shown.
    windows.setAthanWindowFactory([&prayer](const QString &name) {
        prayer = name;
        auto *window = new QWidget;
        window->setObjectName(QStringLiteral("THasab"));
        return window;
    });
    windows.setDuaWindowFactory([] {
        auto *window = new QWidget;
        window->setObjectName(QStringLiteral("TDoaFrm"));
        window->setGeometry(300, 500, 200, 100);
        return window;
    });
    windows.openAthanWindow("الظهر");
    EXPECT_EQ(prayer, QStringLiteral("الظهر"));
    EXPECT_TRUE(windows.exists(WindowKind::Athan));
    EXPECT_TRUE(QtWindows::findWindow(QStringLiteral("THasab"))->isVisible());

    // The argument sets only the vertical place: the window ends up at y 10 and keeps the x of its
    // own geometry, and it is shown without taking focus.
    windows.openDuaWindow(10);
    QWidget *dua = QtWindows::findWindow(QStringLiteral("TDoaFrm"));
    ASSERT_NE(dua, nullptr);
    EXPECT_EQ(dua->y(), 10);
    EXPECT_EQ(dua->x(), 300) << "the window places itself horizontally";
    EXPECT_TRUE(dua->testAttribute(Qt::WA_ShowWithoutActivating));

    // A factory that fails leaves things as they were.
    windows.setAthanWindowFactory(
        [](const QString &) -> QWidget * { throw std::runtime_error("no sound device"); });
    EXPECT_NO_THROW(windows.openAthanWindow("العصر"));

    // Both windows are taken down and deleted so later tests start with none.
    windows.takeDown(WindowKind::Athan);
    windows.takeDown(WindowKind::Dua);
    processDeletions();
}

TEST(QtWindows, NoticeGoesThroughTheNoticeWindow)
{
    FakeShell shell;
    std::vector<std::tuple<QString, QString, int, int>> shown;
    // Notices go to the callback given to the constructor instead of a real window, so the test
    // can record each call's four values.
    QtWindows windows(shell, [&shown](const QString &a, const QString &b, int outer, int line) {
        shown.emplace_back(a, b, outer, line);
    });
    windows.showNotice("توجد ملفات محذوفة", "اعد تنصيب البرنامج");
    windows.showNotice("تأكد من ضبط التاريخ", "", 250);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0],
        std::make_tuple(
            QStringLiteral("توجد ملفات محذوفة"), QStringLiteral("اعد تنصيب البرنامج"), 0, 0));
    // Numbers left out reach the callback as 0. With 250 given, the fourth value comes out as 230,
    // derived inside showNotice rather than passed by the caller.
    EXPECT_EQ(std::get<2>(shown[1]), 250);
    EXPECT_EQ(std::get<3>(shown[1]), 230);
}

} // namespace
} // namespace zelvan::test
