// The main window: its controls at their places, what the program hands it painted on them,
// the shared button face, and the hooks through which closing, minimizing and activating
// reach the commands.
#include "ui/main_window.h"

#include "ui/analog_clock.h"
#include "ui/main_window_view.h"
#include "ui/pictures.h"
#include "ui/shape_button.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::MainWindow;

// Pairs a control's objectName, as found with findChild, with the exact geometry it must have in
// its parent's coordinates.
struct Place {
    const char *name;
    QRect geometry;
};

// A fresh window, never shown and given nothing by a view, is checked for its fixed size, flags,
// caption, control places, fonts and button captions.
TEST(MainWindow, ControlsSitAtTheirPlaces)
{
    MainWindow window;
    EXPECT_EQ(window.objectName(), "TMnFrm");
    EXPECT_EQ(window.windowRole(), "TMnFrm");
    EXPECT_EQ(window.size(), QSize(670, 485));
    // Equal minimum and maximum sizes keep the window at 670x485 and stop the user from resizing
    // it.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.windowTitle(), MainWindow::caption());
    EXPECT_TRUE(
        window.windowTitle().startsWith(QStringLiteral("\u200FZelvan - الإصدار الثالث 3.3   - ")))
        << "a right-to-left mark leads the caption";

    // Only the first and last of the six time and letter labels are listed; their geometries pin
    // the column that the other four lie between.
    const Place places[] = {
        {"cityName", {277, 105, 118, 48}},
        {"gregorianDate", {31, 31, 101, 20}},
        {"weekdayPicture", {47, 3, 71, 31}},
        {"hijriMonthPicture", {35, 59, 98, 32}},
        {"hijriDate", {31, 87, 101, 20}},
        {"analogClock", {21, 114, 121, 97}},
        {"fajrTime", {32, 223, 51, 20}},
        {"ishaTime", {32, 401, 51, 20}},
        {"fajrLetter", {5, 223, 24, 27}},
        {"ishaLetter", {5, 401, 24, 27}},
        {"elapsedCaption", {235, 353, 203, 26}},
        {"remainingWording", {231, 429, 211, 26}},
        {"cityButton", {524, 117, 104, 45}},
        {"hideButton", {524, 422, 104, 45}},
        {"clockModeButton", {40, 436, 89, 34}},
    };
    for (const Place &p : places) {
        // findChild searches every descendant by name. The ASSERT ends the test on a missing
        // control, so the geometry line never reads through a null pointer.
        const auto *control = window.findChild<QWidget *>(QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->geometry(), p.geometry) << p.name;
    }

    // No null check is needed here because the places loop has already asserted that cityName
    // exists.
    const auto *city = window.findChild<QLabel *>("cityName");
    EXPECT_EQ(city->text(), "بنغازي");
    EXPECT_EQ(city->font().pixelSize(), 24);
    EXPECT_TRUE(city->font().bold());
    const auto *fajr = window.findChild<QLabel *>("fajrTime");
    // Before any view hands it times, a label shows the placeholder 00:00. Its colour is read from
    // the WindowText role of the label's own palette.
    EXPECT_EQ(fajr->text(), "00:00");
    EXPECT_EQ(fajr->palette().color(QPalette::WindowText), QColor(33, 105, 33));
    EXPECT_EQ(fajr->font().pixelSize(), 19);
    EXPECT_EQ(window.findChild<QLabel *>("elapsedWording")->font().pixelSize(), 21);

    // Captions are compared as exact UTF-8 strings, so every stretching character inside a caption
    // must match as well.
    const char *captions[][2] = {{"cityButton", "المدينـــة"}, {"muezzinButton", "المـــــؤذن"},
        {"timetableButton", "مـواقيــت"}, {"ramadanButton", "شهر رمضـان"},
        {"optionsButton", "خيارات"}, {"aboutButton", "حول البرنامج"}, {"hideButton", "خروج"},
        {"clockModeButton", "24"}};
    for (const auto &c : captions) {
        const auto *button = window.findChild<QAbstractButton *>(QString::fromLatin1(c[0]));
        ASSERT_NE(button, nullptr) << c[0];
        EXPECT_EQ(button->text(), QString::fromUtf8(c[1])) << c[0];
        // Each button must show the pointing-hand cursor.
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << c[0];
    }
}

// Before shareButtonFace only the timetable button carries a picture name. Afterwards every button
// from menuButtons must hold a face equal to the timetable's face.
TEST(MainWindow, SixMenuButtonsTakeTheTimetableButtonsFace)
{
    MainWindow window;
    const auto *timetable = window.findChild<ui::ShapeButton *>("timetableButton");
    // This guard keeps the comparison below from passing trivially between two empty faces.
    ASSERT_FALSE(timetable->face().pictureName.isEmpty());
    EXPECT_TRUE(window.findChild<ui::ShapeButton *>("cityButton")->face().pictureName.isEmpty());

    window.shareButtonFace();
    for (const ui::ShapeButton *button : window.menuButtons())
        EXPECT_EQ(button->face(), timetable->face()) << button->objectName().toStdString();
    // The clock toggle keeps its own face, which dialogs borrow.
    EXPECT_NE(window.clockToggle()->face(), timetable->face());
    EXPECT_FALSE(window.clockToggle()->face().pictureName.isEmpty());
}

// The view turns the program's strings and indices into widget contents. The second argument of
// setDate chooses the weekday picture (3), and that of setHijriDate chooses the month picture (6).
TEST(MainWindowView, PaintsWhatTheProgramHandsIt)
{
    MainWindow window;
    ui::MainWindowView view(window);

    view.setCity("طرابلس");
    view.setDate("2026/12/15", 3);
    view.setHijriDate("1448/06/25", 6);
    view.setClockToggleCaption("12");
    // The four indicator texts land in indicatorLabels 0 to 3. Only the first and the last are
    // checked.
    view.setIndicator("مضى على أذان الظهر", "ساعة و 5 دقائق", "بقي على أذان العصر", "دقيقتان");
    DayTimeTexts twelve;
    const char *times[6] = {"05:41", "07:07", "12:20", "02:59", "05:22", "06:44"};
    const char *letters[6] = {"ص", "ص", "م", "م", "م", "م"};
    for (int i = 0; i < 6; ++i) {
        twelve.times[i] = times[i];
        twelve.letters[i] = letters[i];
    }
    view.setDayTimes(twelve);
    // The window is shown only after everything is set. The pictures are compared while it is
    // visible because a hidden window keeps none of them, as the background test below shows.
    window.show();

    EXPECT_EQ(window.cityLabel()->text(), "طرابلس");
    EXPECT_EQ(window.dateLabel()->text(), "2026/12/15");
    EXPECT_EQ(window.weekdayImage()->pixmap().toImage(),
        ui::weekdayPicture(3, window.devicePixelRatioF()).toImage());
    EXPECT_EQ(window.hijriDateLabel()->text(), "1448/06/25");
    EXPECT_EQ(window.hijriMonthImage()->pixmap().toImage(),
        ui::hijriMonthPicture(6, window.devicePixelRatioF()).toImage());
    EXPECT_EQ(window.clockToggle()->text(), "12");
    EXPECT_EQ(window.indicatorLabels()[0]->text(), "مضى على أذان الظهر");
    EXPECT_EQ(window.indicatorLabels()[3]->text(), "دقيقتان");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(window.timeLabels()[i]->text(), times[i]);
        EXPECT_EQ(window.letterLabels()[i]->text(), QString::fromUtf8(letters[i]));
        EXPECT_TRUE(window.letterLabels()[i]->isVisible());
    }

    // 24-hour times come without letters, whose labels hide; month 0 keeps the picture.
    DayTimeTexts twentyFour;
    for (int i = 0; i < 6; ++i)
        twentyFour.times[i] = "17:22  ";
    view.setDayTimes(twentyFour);
    view.setHijriDate("1448/07/01", 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(window.timeLabels()[i]->text(), "17:22  ");
        EXPECT_FALSE(window.letterLabels()[i]->isVisible());
    }
    EXPECT_EQ(window.hijriDateLabel()->text(), "1448/07/01");
    // The expected picture is still month 6, the month from the earlier setHijriDate call.
    EXPECT_EQ(window.hijriMonthImage()->pixmap().toImage(),
        ui::hijriMonthPicture(6, window.devicePixelRatioF()).toImage());
}

// The background is painted by the window itself; out of sight (in the tray) the window
// keeps none of its pictures, and it shows them again when it comes back.
TEST(MainWindow, PaintsItsBackgroundAndReleasesItsPicturesWhileHidden)
{
    MainWindow window;
    ui::MainWindowView view(window);
    view.setDate("2026/12/15", 3);
    view.setHijriDate("1448/06/25", 6);
    window.show();
    const qreal ratio = window.devicePixelRatioF();
    // grab takes logical pixels, but the background picture is built in device pixels, so the crop
    // is scaled by the ratio. At ratio 2 the copy is (300,400) 140x200. Converting both images to
    // RGB32 removes any difference in alpha or pixel format.
    const QImage shown = window.grab(QRect(150, 200, 70, 100)).toImage();
    const QImage background
        = ui::picture(QStringLiteral("main_background"), window.size(), ratio).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
        background.copy(QRect(QPoint(150, 200) * ratio, QSize(70, 100) * ratio))
            .convertToFormat(QImage::Format_RGB32));
    // cacheKey identifies a pixmap's data. A different key after hide shows that the cached
    // background was dropped and built anew.
    const qint64 cachedBackground
        = ui::picture(QStringLiteral("main_background"), window.size(), ratio).cacheKey();

    window.hide();
    EXPECT_TRUE(window.weekdayImage()->pixmap().isNull());
    EXPECT_TRUE(window.hijriMonthImage()->pixmap().isNull());
    EXPECT_NE(ui::picture(QStringLiteral("main_background"), window.size(), ratio).cacheKey(),
        cachedBackground);

    // On showing again, the pictures are rebuilt from the weekday 3 and month 6 set before hiding.
    window.show();
    EXPECT_EQ(window.weekdayImage()->pixmap().toImage(), ui::weekdayPicture(3, ratio).toImage());
    EXPECT_EQ(
        window.hijriMonthImage()->pixmap().toImage(), ui::hijriMonthPicture(6, ratio).toImage());
}

TEST(MainWindow, CloseAndMinimizeGoThroughTheirHandlers)
{
    MainWindow window;
    window.show();

    // Without a handler a close closes; with one, the handler decides.
    int closes = 0;
    // Ignoring the event and hiding the window leaves it alive. The count proves that close()
    // reached the handler rather than closing the window directly.
    window.setCloseHandler([&closes, &window](QCloseEvent *event) {
        ++closes;
        event->ignore();
        window.hide();
    });
    window.close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(window.isVisible());

    int minimized = 0;
    window.setMinimizeHandler([&minimized, &window] {
        ++minimized;
        window.showMinimized(); // a handler that minimizes runs once, not twice
    });
    window.show();
    // minimizeToTray goes through the handler exactly once.
    window.minimizeToTray();
    EXPECT_EQ(minimized, 1);
    // showNormal first, so that setting the minimized state is a real change of state that reaches
    // the handler again.
    window.showNormal();
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(minimized, 2);
}

TEST(AnalogClock, HandsFollowTheTimeSource)
{
    const auto at = [](int h, int m, int s) { return ui::AnalogClock::handAngles(QTime(h, m, s)); };
    // Angles are degrees from twelve. At 15:30 the hour hand is at 3×30 + 30×0.5 = 105 and the
    // minute hand at 30×6 = 180. At 45 s the second hand is at 45×6 = 270.
    EXPECT_DOUBLE_EQ(at(0, 0, 0).hour, 0.0);
    EXPECT_DOUBLE_EQ(at(15, 30, 0).hour, 105.0);
    EXPECT_DOUBLE_EQ(at(15, 30, 0).minute, 180.0);
    EXPECT_DOUBLE_EQ(at(9, 0, 45).second, 270.0);

    ui::AnalogClock clock;
    // The time source replaces the current time, so the shown time is the source's fixed value
    // rather than the clock's.
    clock.setTimeSource([] { return QTime(10, 10, 30); });
    clock.show();
    EXPECT_EQ(clock.shownTime(), QTime(10, 10, 30));
}

} // namespace
} // namespace zelvan::test
