// The du'a window offscreen over a real program object (fake ports, the built database, the
// delivered sounds): what it shows and plays for a stored number, its placement, pinning,
// sending it out of sight, copying and printing, and that every text of the corpus fits.
#include "ui/dua_window.h"

#include "core/program_fakes.h"
#include "ui/qt_windows.h"
#include "ui/shape_button.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

// The three category titles the window can show. The cases below say which stored number falls
// under which of them.
const QString kQuranTitle = QStringLiteral("الدعـاء من القـرآن");
const QString kMorningTitle = QStringLiteral("أذكار الصباح و المساء");
const QString kSunnahTitle = QStringLiteral("أذكار من السـنة");

// Builds a real Program from the fake ports and paths. Two sound files are copied into its program
// folder so that the sound chosen by the window can be read back from secondaryPlayer.
class DuaWindowTest : public ::testing::Test, protected ProgramFakes {
protected:
    DuaWindowTest()
        : ProgramFakes(DateTime::fromCivil({2026, 3, 10, 9, 0, 0, 0}))
    {
        // With default options, std::filesystem::copy_file throws if the target file already
        // exists, so the program folder must not hold these sounds yet.
        for (const char *sound : {"Bird.mp3", "Water.mp3"})
            std::filesystem::copy_file(
                std::filesystem::path(ZELVAN_PROGRAM_DIR) / sound, folders.programDir / sound);
        std::filesystem::create_directories(folders.userDir);
    }
    // The window is held through a raw pointer, which open() and this destructor delete. A test
    // that deletes it itself must set m_window to nullptr first, or it would be deleted twice.
    ~DuaWindowTest() override { delete m_window; }

    void storeNumber(const std::string &text) { store(keys::PrayNumber, text); }
    std::string storedNumber() const { return stored(keys::PrayNumber); }
    // Stores the number before building the window so that the window shows that entry. The
    // earlier window is deleted first, so only one du'a window exists at a time.
    ui::DuaWindow *open(const std::string &number)
    {
        storeNumber(number);
        delete m_window;
        m_window = new ui::DuaWindow(program);
        m_window->show();
        return m_window;
    }
    // Finds a button of the current window by its object name. The result is nullptr when no such
    // child exists.
    ui::ShapeButton *button(const char *name) const
    {
        return m_window->findChild<ui::ShapeButton *>(QString::fromLatin1(name));
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }

    // The destructor body runs before any member is destroyed. The window is therefore deleted
    // while the Program it was built on still exists.
    Program program {ports(), paths()};
    ui::DuaWindow *m_window = nullptr;
};

TEST_F(DuaWindowTest, IsASmallBorderlessWindowOnTopWithFourPictureButtons)
{
    ui::DuaWindow *window = open("3");
    EXPECT_EQ(window->objectName(), "TDoaFrm");
    EXPECT_EQ(window->windowRole(), "TDoaFrm");
    EXPECT_EQ(window->size(), QSize(236, 186));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    // Buttons in their expected order. The loop below requires each x to be at least the previous
    // one, so equal positions also pass.
    const std::pair<const char *, const char *> buttons[] = {{"closeButton", "إغلاق"},
        {"pinButton", "تثبيت النافذة"}, {"copyButton", "نسخ"}, {"printButton", "طباعة"}};
    int left = 0;
    for (const auto &[name, tip] : buttons) {
        const ui::ShapeButton *b = button(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(tip));
        EXPECT_EQ(b->size(), QSize(18, 17));
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_GT(b->x(), left - 1);
        left = b->x();
    }
}

TEST_F(DuaWindowTest, ShowsTheStoredEntryUnderItsTitleWithItsSound)
{
    struct Case {
        const char *stored;
        int shown;
        QString title;
        const char *sound;
        const char *next;
    };
    // Traced rows: "174" shows 174 and leaves "1" stored, "300" shows 44, "-1" shows 255 and
    // leaves "1", and "damaged" shows entry 1 while the stored text stays "damaged". The last
    // field of each row is the stored number after the window opens.
    const Case cases[] = {
        {"167", 167, kMorningTitle, "Bird.mp3", "168"},
        {"3", 3, kQuranTitle, "Water.mp3", "4"},
        {"174", 174, kQuranTitle, "Water.mp3", "1"},
        {"300", 44, kSunnahTitle, "Water.mp3", "45"},
        {"-1", 255, kSunnahTitle, "Water.mp3", "1"},
        {"damaged", 1, kSunnahTitle, "Water.mp3", "damaged"},
    };
    for (const Case &c : cases) {
        // Cleared before each case so the check sees only the sound played by this opening.
        secondaryPlayer.played.clear();
        ui::DuaWindow *window = open(c.stored);
        EXPECT_EQ(window->number(), c.shown) << c.stored;
        EXPECT_EQ(window->titleText(), c.title) << c.stored;
        EXPECT_EQ(window->duaText().toStdString(), std::string(duaText(c.shown))) << c.stored;
        EXPECT_EQ(secondaryPlayer.played, std::vector<std::string> {c.sound}) << c.stored;
        EXPECT_EQ(storedNumber(), c.next) << c.stored;
    }
}

TEST_F(DuaWindowTest, RepeatedNumbersShowTheSameTextInTheSameSize)
{
    // Each pair names two numbers whose entries share one text. Opening the second must give the
    // same text, the same font and the sunnah title.
    for (const auto &[first, second] : {std::pair {"6", "94"}, std::pair {"28", "143"}}) {
        const QString text = open(first)->duaText();
        const QFont font = m_window->findChild<QLabel *>("textLabel")->font();
        EXPECT_EQ(open(second)->duaText(), text);
        EXPECT_EQ(m_window->findChild<QLabel *>("textLabel")->font(), font);
        EXPECT_EQ(m_window->titleText(), kSunnahTitle);
    }
    EXPECT_LE(m_window->findChild<QLabel *>("textLabel")->font().pixelSize(),
        ui::DuaWindow::kSmallTextPixels); // 143 is a small-font entry
}

TEST_F(DuaWindowTest, GoesToTheRightOrLeftEdgeAsThePlaceSettingSays)
{
    // Each open builds a new window from the live Pos setting. With "0" the window's x is 250
    // pixels in from the right edge of the screen; with "1" it is 5 pixels from the left.
    program.liveSettings().Pos = "0";
    EXPECT_EQ(open("1")->x(), screen().width() - 250);
    program.liveSettings().Pos = "1";
    EXPECT_EQ(open("1")->x(), 5);
}

TEST_F(DuaWindowTest, PinButtonSwitchesTheProgramsPinAndItsOwnLook)
{
    open("1");
    ui::ShapeButton *pin = button("pinButton");
    pin->click();
    EXPECT_TRUE(program.state().duaPinned);
    EXPECT_EQ(pin->toolTip(), "إلغاء تثبيت النافذة");
    EXPECT_EQ(pin->face().pictureName, "dua_pinned");
    pin->click();
    EXPECT_FALSE(program.state().duaPinned);
    EXPECT_EQ(pin->toolTip(), "تثبيت النافذة");
    EXPECT_EQ(pin->face().pictureName, "dua_pin");
}

// Close on a pinned window unpins it, moves it to the screen height plus 200 and hides it. The
// window object stays, so findWindow still returns it and its pin button shows the unpinned tip.
TEST_F(DuaWindowTest, CloseOnAPinnedWindowUnpinsItAndSendsItBelowTheScreen)
{
    ui::DuaWindow *window = open("1");
    button("pinButton")->click();
    button("closeButton")->click();
    EXPECT_FALSE(program.state().duaPinned);
    EXPECT_EQ(window->y(), screen().height() + 200);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ui::QtWindows::findWindow("TDoaFrm"), window); // still there until taken down
    EXPECT_EQ(button("pinButton")->toolTip(), "تثبيت النافذة");

    // Taking a pinned window down lets the pop-ups come again.
    button("pinButton")->click();
    // Deleting the window while it is pinned must clear the program's pin. m_window is reset so
    // the fixture destructor does not delete it a second time.
    delete m_window;
    m_window = nullptr;
    EXPECT_FALSE(program.state().duaPinned);
}

TEST_F(DuaWindowTest, CopyPutsTheTextAloneOnTheClipboard)
{
    ui::DuaWindow *window = open("15");
    // Cleared first so the check cannot pass on text left over from an earlier test.
    QGuiApplication::clipboard()->clear();
    button("copyButton")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), std::string(duaText(15)));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(window->titleText()));
}

TEST_F(DuaWindowTest, PrintsTheTextOnAPageTitledWithTheCategory)
{
    // Printing goes to a PDF file in a temporary folder, so no printer is needed. The bytes are
    // then checked for the PDF header and a page count of one.
    TempDir out;
    const auto pdf = out / "dua.pdf";
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    ui::printDuaText(printer, kQuranTitle, QString::fromUtf8(duaText(174).data()));
    EXPECT_EQ(printer.docName(), kQuranTitle);
    const std::string bytes = readBytes(pdf);
    // rfind starting at 0 only matches at the start, so this checks that the file begins with
    // "%PDF".
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_NE(bytes.find("/Count 1"), std::string::npos); // one page
}

TEST_F(DuaWindowTest, PrintingWithoutAPrinterReportsTheErrorAndTheWindowStays)
{
    // The report is only expected when no default printer exists, so the test skips on computers
    // that have one.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this computer has a default printer";
    ui::DuaWindow *window = open("1");
    QString report;
    // The error box is modal and blocks inside click(). This zero-delay timer runs within the
    // box's own loop, copies its text and accepts it so that click() can return. If no box
    // appears, the report stays empty and the check fails.
    QTimer::singleShot(0, [&report] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            report = box->text();
            box->accept();
        }
    });
    button("printButton")->click();
    EXPECT_FALSE(report.isEmpty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DuaWindowTest, EveryTextFitsItsPlaceUnclipped)
{
    // A word-wrapped right-to-left label measures every entry. heightForWidth at the width of
    // kTextRect gives the height each text needs, which must not exceed the height of that area.
    QLabel label;
    label.setWordWrap(true);
    label.setLayoutDirection(Qt::RightToLeft);
    // Starts at kTextPixels and keeps the smallest size duaTextFont picks across the corpus. That
    // size is then checked against a floor of 12.
    int smallest = ui::DuaWindow::kTextPixels;
    for (const DuaEntry &entry : kDuaCorpus) {
        const QString text = QString::fromUtf8(entry.text);
        const QFont font = ui::duaTextFont(text, entry.smallFont);
        label.setFont(font);
        label.setText(text);
        EXPECT_LE(label.heightForWidth(ui::DuaWindow::kTextRect.width()),
            ui::DuaWindow::kTextRect.height())
            << entry.number;
        EXPECT_LE(font.pixelSize(),
            entry.smallFont ? ui::DuaWindow::kSmallTextPixels : ui::DuaWindow::kTextPixels);
        smallest = std::min(smallest, font.pixelSize());
    }
    EXPECT_GE(smallest, 12); // still easy to read
}

} // namespace
} // namespace zelvan::test
