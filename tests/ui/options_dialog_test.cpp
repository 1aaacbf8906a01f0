// The options dialog offscreen over a real program (fake clock and ports, the built database):
// it opens on the settings file, keeps its controls' colours and enabling with their check
// boxes, takes no typing in its lists, and its OK changes the running program at once.
#include "ui/options_dialog.h"

#include "core/calendar/clock_display.h"
#include "core/calendar/hijri.h"
#include "core/calendar/summer_time.h"
#include "core/program_fakes.h"
#include "core/settings/settings_store.h"
#include "ui/click_area.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

// Fixture: ProgramFakes supplies the fake clock, tray, view, folders and power and the store and
// stored helpers used below. Each test builds its own program and opens its own dialog.
class OptionsDialogTest : public ::testing::Test, protected ProgramFakes {
protected:
    OptionsDialogTest()
    {
        // The clock is set before makeProgram, so the program is made and shown at 09:15:02 on
        // today; RunShowSequence runs its show sequence so each test starts from a shown program.
        clock.set(today + DateTime::fromTime(9, 15, 2).value());
        program = makeProgram();
        program->RunShowSequence();
    }

    // The dialog is built over the running program with the small button face and then shown.
    // Tests that need other settings call store() before this, so the dialog opens on them.
    void open()
    {
        dialog = std::make_unique<ui::OptionsDialog>(
            *program, ui::ButtonFace {QStringLiteral("button_small")});
        dialog->show();
    }
    // Looks a widget up by object name anywhere under the dialog. A missing name is recorded as a
    // failure naming it, but EXPECT_NE does not stop the test, and null is returned.
    template <typename T = QWidget> T *child(const char *name) const
    {
        T *found = dialog->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Clicks the ClickArea inside a label, as a user clicks the text beside a check box rather
    // than the box itself.
    void clickText(const char *name) const
    {
        QTest::mouseClick(child<QLabel>(name)->findChild<ui::ClickArea *>(), Qt::LeftButton);
    }
    void pressOk() const { QTest::mouseClick(child("okButton"), Qt::LeftButton); }
    // Combo boxes paint their face with the Button role and the other controls with Base, so each
    // control is read on the role it shows. Only the Active colour group is compared.
    static QColor colour(const QWidget *w)
    {
        return w->palette().color(QPalette::Active,
            qobject_cast<const QComboBox *>(w) != nullptr ? QPalette::Button : QPalette::Base);
    }
    // blue and grey compare exactly with the two fixed colours the dialog gives a control whose
    // check box is on or off. Enabling is checked separately, since the two can differ.
    static bool blue(const QWidget *w) { return colour(w) == QColor(57, 128, 244); }
    static bool grey(const QWidget *w) { return colour(w) == QColor(229, 229, 229); }
    // setCurrentIndex alone emits currentIndexChanged but never activated. Emitting activated as
    // well runs the handlers bound to a user's pick, such as the day clamping tested below.
    void choose(const char *list, int item) const
    {
        auto *box = child<QComboBox>(list);
        box->setCurrentIndex(item);
        emit box->activated(item); // as a choice made with the mouse
    }
    // Moves the fake clock one second at a time and delivers a tick after each, so
    // second-by-second behaviour such as a reminder is not jumped over.
    void tickSeconds(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.advanceSecond();
            program->OnClockTick();
        }
    }
    // Keeps only the tray balloons whose text holds the fixed reminder phrase. Any other balloons
    // the program shows are left out of the count.
    std::vector<std::string> reminderBalloons() const
    {
        std::vector<std::string> texts;
        for (const auto &balloon : tray.balloons)
            if (balloon.text.find("بقي على") != std::string::npos)
                texts.push_back(balloon.text);
        return texts;
    }

    // Every test time is built from this date. The summer-time test needs it to lie before the
    // preset window starts.
    const DateTime today = DateTime::fromDate(2026, 3, 10); // a Tuesday, before 14 March
    std::unique_ptr<Program> program;
    // Declared after program, so it is destroyed first, while the program it holds a reference to
    // still exists.
    std::unique_ptr<ui::OptionsDialog> dialog;
};

// First start: fixed object name, role and size, kept on top, no close button, right to left, and
// no error report from opening.
TEST_F(OptionsDialogTest, OpensOnTheFirstStartSettings)
{
    open();
    EXPECT_EQ(dialog->objectName(), "TForm6");
    EXPECT_EQ(dialog->windowRole(), "TForm6");
    EXPECT_EQ(dialog->size(), QSize(601, 525));
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(folders.windows.errorReports.empty());

    const auto *fajrBefore = child<QSpinBox>("fajrBeforeMinutes");
    EXPECT_TRUE(child<QCheckBox>("fajrBeforeCheck")->isChecked());
    EXPECT_EQ(fajrBefore->value(), 5);
    EXPECT_TRUE(fajrBefore->isEnabled());
    EXPECT_TRUE(blue(fajrBefore));
    // Pins the spin box to its fixed place in the 601 by 525 window.
    EXPECT_EQ(fajrBefore->geometry(), QRect(434, 58, 65, 21));
    EXPECT_EQ(child<QSpinBox>("asrBeforeMinutes")->value(), 10);
    EXPECT_EQ(child<QSpinBox>("fajrAfterMinutes")->value(), 20);
    EXPECT_EQ(child<QComboBox>("beforeKindList")->currentText(), "  آية قرآنية");
    EXPECT_EQ(child<QComboBox>("afterKindList")->currentText(), "  حديث شريف");
    // Athan sound is on at first start, so only the sound-on picture is shown.
    EXPECT_TRUE(child<QLabel>("soundOnPicture")->isVisible());
    EXPECT_FALSE(child<QLabel>("soundOffPicture")->isVisible());

    EXPECT_TRUE(child<QCheckBox>("messageCheck")->isChecked());
    EXPECT_EQ(child<QPlainTextEdit>("messageEdit")->toPlainText(), "نم , لتدرك صلاة الصبح");
    EXPECT_EQ(child<QPlainTextEdit>("messageEdit")->toolTip(), "اكتب رسالة التنبيه");
    EXPECT_EQ(child<QTimeEdit>("messageTime")->time(), QTime(23, 30));
    EXPECT_EQ(child<QComboBox>("duaIntervalList")->currentText(), "  دقيقتين");
    EXPECT_EQ(child<QComboBox>("duaSideList")->currentText(), "  يسار الشاشة");
    EXPECT_EQ(child<QComboBox>("hijriCorrectionList")->currentText(), "   0");
    EXPECT_EQ(child<QComboBox>("hijriCorrectionList")->count(), 11);

    // Shutdown and summer time are off: grey and disabled, the lists on their presets.
    EXPECT_FALSE(child<QCheckBox>("shutdownCheck")->isChecked());
    // While the shutdown box is off, each of its three controls is both disabled and grey.
    for (const char *name : {"shutdownKindList", "shutdownTime", "shutdownRepeatList"}) {
        EXPECT_FALSE(child(name)->isEnabled()) << name;
        EXPECT_TRUE(grey(child(name))) << name;
    }
    EXPECT_EQ(child<QComboBox>("shutdownKindList")->currentText(), "  إيقاف الجهاز");
    EXPECT_FALSE(child<QCheckBox>("summerCheck")->isChecked());
    EXPECT_EQ(child<QComboBox>("summerStartDayList")->currentText(), "  14");
    EXPECT_EQ(child<QComboBox>("summerEndMonthList")->currentText(), "  11");
    EXPECT_FALSE(child("summerEndMonthList")->isEnabled());
    EXPECT_EQ(child<ui::ShapeButton>("okButton")->text(), "موافق");
    EXPECT_EQ(child<ui::ShapeButton>("exitButton")->text(), "خروج");
}

TEST_F(OptionsDialogTest, BoxesAndTheirTextsKeepColoursAndEnabling)
{
    open();
    // The athan-sound text turns its box over and swaps the loudspeakers.
    clickText("athanSoundOffText");
    // Clicking the text ticked the box, and the two pictures swapped their visibility with it.
    EXPECT_TRUE(child<QCheckBox>("athanSoundOffCheck")->isChecked());
    EXPECT_TRUE(child<QLabel>("soundOffPicture")->isVisible());
    EXPECT_FALSE(child<QLabel>("soundOnPicture")->isVisible());

    // Du'a off: all five grey, the interval and the stay disabled, place and sound still free.
    clickText("duaCheckText");
    EXPECT_FALSE(child<QCheckBox>("duaCheck")->isChecked());
    for (const char *name :
        {"duaIntervalList", "duaStaySeconds", "duaSideList", "duaEdgeList", "duaSoundList"})
        EXPECT_TRUE(grey(child(name))) << name;
    // Colour and enabling are independent: with du'a off all five are grey, but only the interval
    // and the stay are disabled.
    EXPECT_FALSE(child("duaIntervalList")->isEnabled());
    EXPECT_FALSE(child("duaStaySeconds")->isEnabled());
    EXPECT_TRUE(child("duaSideList")->isEnabled());
    EXPECT_TRUE(child("duaSoundList")->isEnabled());

    // The shutdown's click area lies over its box.
    QTest::mouseClick(child("shutdownCheckArea"), Qt::LeftButton);
    // Shutdown is now on, so its controls are enabled and blue.
    EXPECT_TRUE(child<QCheckBox>("shutdownCheck")->isChecked());
    EXPECT_TRUE(child("shutdownTime")->isEnabled());
    EXPECT_TRUE(blue(child("shutdownRepeatList")));

    clickText("summerCheckText");
    EXPECT_TRUE(child("summerStartDayList")->isEnabled());
    // The message box starts ticked at first start, so this click turns it off.
    clickText("messageCheckText");
    EXPECT_FALSE(child("messageEdit")->isEnabled());
    EXPECT_TRUE(grey(child("messageTime")));

    // A click on the box itself works like one on its text. fajrBeforeCheck starts ticked, so it
    // is now off.
    QTest::mouseClick(child("fajrBeforeCheck"), Qt::LeftButton);
    EXPECT_FALSE(child("fajrBeforeMinutes")->isEnabled());
    EXPECT_TRUE(grey(child("fajrBeforeMinutes")));
}

TEST_F(OptionsDialogTest, ListsTakeNoTypingAndTheMessageKeepsFortyCharactersOnOneLine)
{
    open();
    auto *list = child<QComboBox>("duaIntervalList");
    list->setFocus();
    // Each of these keys would move or change a usual QComboBox's choice. The list ignores all of
    // them, so its text stays on the preset.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_A, Qt::Key_Space})
        QTest::keyClick(list, key);
    EXPECT_EQ(list->currentText(), "  دقيقتين");

    auto *message = child<QPlainTextEdit>("messageEdit");
    // Cleared first, so the character count starts at zero.
    message->clear();
    message->setFocus();
    QTest::keyClicks(message, QStringLiteral("abc"));
    // Return adds no line. Then 45 x characters are typed but only 37 are kept: 3 + 37 = 40
    // characters, all on one line.
    QTest::keyClick(message, Qt::Key_Return);
    QTest::keyClicks(message, QString(45, QLatin1Char('x')));
    EXPECT_EQ(message->toPlainText(), QStringLiteral("abc") + QString(37, QLatin1Char('x')));
}

TEST_F(OptionsDialogTest, SummerDaysAreClampedToTheirMonths)
{
    // Summer time is stored as on before opening, so its day and month lists start enabled.
    store(keys::SummerSumOn, "1");
    open();
    // Indices count months from January at 0, so 3 is April. Day index 30 is 31, which April
    // lacks, so the day drops to 30.
    choose("summerStartMonthList", 3); // April
    choose("summerStartDayList", 30); // 31
    EXPECT_EQ(child<QComboBox>("summerStartDayList")->currentText(), "  30");
    // In February, day 30 drops to 28. Moving on to March leaves 28 as it is: the earlier pick is
    // not restored.
    choose("summerEndMonthList", 1); // February
    choose("summerEndDayList", 29); // 30
    EXPECT_EQ(child<QComboBox>("summerEndDayList")->currentText(), "  28");
    choose("summerEndMonthList", 2); // March keeps 28
    EXPECT_EQ(child<QComboBox>("summerEndDayList")->currentText(), "  28");
}

TEST_F(OptionsDialogTest, NewBeforeOffsetTakesEffectInTheSameRun)
{
    open();
    child<QSpinBox>("fajrBeforeMinutes")->setValue(9);
    pressOk();
    // OK accepted and hid the dialog and wrote the new offset to the settings file, with no error
    // report.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(stored(keys::BeforAdnTmBF), "9");
    EXPECT_TRUE(folders.windows.errorReports.empty());

    // From ten minutes before Fajr to four before: one reminder, at the new minute.
    const DateTime fajr = today + program->state().today.Fajer.value();
    // Starts ten minutes before Fajr with one tick, so the program sees the new time before the
    // seconds are counted.
    clock.set(fajr - 10 * kOneMinute);
    program->OnClockTick();
    std::string remindedAt;
    // Runs 6 × 60 seconds, up to four minutes before Fajr, and notes the clock text at the second
    // a new reminder balloon appears.
    for (int i = 0; i < 6 * 60; ++i) {
        const std::size_t before = reminderBalloons().size();
        tickSeconds(1);
        if (reminderBalloons().size() > before)
            remindedAt = clock.now().clockText();
    }
    EXPECT_EQ(reminderBalloons().size(), 1u);
    // Exactly one reminder, at nine minutes before Fajr, the new offset. The small 0.00002 offset
    // is added before the expected time is turned into clock text.
    EXPECT_EQ(remindedAt, (fajr - 9 * kOneMinute + 0.00002).clockText());
}

TEST_F(OptionsDialogTest, HijriCorrectionMovesTheMainViewAtOnce)
{
    open();
    const std::string before = view.hijri;
    // Index 6 is the "+1" entry of the correction list.
    choose("hijriCorrectionList", 6); // " +1"
    pressOk();
    EXPECT_EQ(stored(keys::HijriDef), "+1");
    EXPECT_EQ(program->state().settings.Hijri_Def, 1);
    // The main view changed at once to the Hijri label for today with the new correction, with no
    // restart.
    EXPECT_EQ(view.hijri, ShowHijriDate(today, 1)->label);
    EXPECT_NE(view.hijri, before);
}

TEST_F(OptionsDialogTest, SummerTimeOutsideItsWindowReloadsShiftedTimes)
{
    // A separate reader loads today's row straight from the database, so the test compares against
    // the stored times rather than the program's own.
    PrayerStore reader(folders.programDir, folders.userDir, folders.windows);
    const TodayTimes stored = reader.LoadDayRow(today);
    open();
    clickText("summerCheckText"); // 14 March to 10 November; today is 10 March
    // The count of day-time updates before OK; a higher count after shows that OK pushed new times
    // to the view.
    const int updates = view.dayTimeUpdates;
    pressOk();
    EXPECT_GT(view.dayTimeUpdates, updates);
    // Although today lies outside the window, OK makes the day's times one hour earlier than the
    // stored row, in both the state and the view. Index 0 is Fajr and index 5 is Esha.
    EXPECT_EQ(program->state().today.Fajer, OneHourEarlier(stored.Fajer));
    EXPECT_EQ(view.times.times[0], FormatTime12(OneHourEarlier(stored.Fajer)));
    EXPECT_EQ(view.times.times[5], FormatTime12(OneHourEarlier(stored.Esha)));
}

TEST_F(OptionsDialogTest, MonthsOutOfOrderKeepTheDialogOpenAndChangeNothing)
{
    open();
    // The file's bytes before OK; comparing them after shows nothing was written.
    const std::string file = readBytes(program->settingsFile());
    // The same month is picked for start and end, which the dialog refuses.
    choose("summerStartMonthList", 3);
    choose("summerEndMonthList", 3);
    pressOk();
    EXPECT_TRUE(dialog->isVisible());
    // The fake records one notice, with its two texts joined by a bar.
    EXPECT_EQ(folders.windows.notices,
        std::vector<std::string> {"تأكد من ضبط التاريخ|مثلاً :  من شهر مارس إلى أكتوبر"});
    EXPECT_EQ(readBytes(program->settingsFile()), file);
}

TEST_F(OptionsDialogTest, UnavailableHibernationClosesTheDialogWithItsNotice)
{
    // The fake power port reports that hibernation is not allowed.
    power.hibernateAllowed = false;
    open();
    // A change unrelated to shutdown, made to show that the other settings are still saved.
    child<QSpinBox>("ishaAfterMinutes")->setValue(3);
    QTest::mouseClick(child("shutdownCheck"), Qt::LeftButton);
    // The test expects the kind at index 1 to be the one refused when hibernation is not allowed.
    choose("shutdownKindList", 1);
    pressOk();
    // The dialog closes, and the notice is shown once, in its Design form.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(folders.windows.cannotShutDown,
        std::vector<CannotShutDownForm> {CannotShutDownForm::Design});
    EXPECT_EQ(stored(keys::AfterAdnTmAE), "3");
    // Isha's offset is saved, but ShutTim stays "0" although the shutdown box was ticked.
    EXPECT_EQ(stored(keys::ShutTim), "0");
}

TEST_F(OptionsDialogTest, FailureOfOkReachesTheErrorReportAndTheDialogStaysOpen)
{
    open();
    // The settings file turns into a folder: nothing can be written.
    std::filesystem::remove(program->settingsFile());
    std::filesystem::create_directory(program->settingsFile());
    QString report;
    // The zero timer fires once an event loop runs, which is the message box's modal loop started
    // by OK. It keeps the box's text and accepts the box, so pressOk can return.
    QTimer::singleShot(0, [&report] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            report = box->text();
            box->accept();
        }
    });
    pressOk();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(report.startsWith(QStringLiteral("تعذّر حفظ الإعدادات"))) << report.toStdString();
}

} // namespace
} // namespace zelvan::test
