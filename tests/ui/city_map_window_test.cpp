// The city map offscreen over a real program: it marks the saved city, a city's name and its
// button choose it alike, the confirm button switches the program while Escape and closing
// change nothing, the names stay readable, every button stands on Libya in the picture, and
// the two commands open it with and without the store.
#include "core/program_fakes.h"
#include "ui/city_map_window.h"
#include "ui/exit_confirmation.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/qt_tray.h"
#include "ui/qt_windows.h"
#include "ui/window_commands.h"

#include <QAction>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace zelvan::test {
namespace {

using ui::CityMapWindow;

const CityEntry &city(std::string_view table)
{
    const CityEntry *entry = CityCatalogue::findByTable(table);
    EXPECT_NE(entry, nullptr) << table;
    return *entry;
}

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

class CityMapTest : public ::testing::Test, protected ProgramFakes {
protected:
    CityMapTest()
        : ProgramFakes(DateTime::fromCivil({2026, 3, 10, 9, 15, 0, 0}))
    {
        store(keys::CityName, "طرابلس");
        program = makeProgram();
        program->RunShowSequence();
    }
    std::unique_ptr<CityMapWindow> openMap()
    {
        auto map = std::make_unique<CityMapWindow>(
            *program, ui::ButtonFace {QStringLiteral("button_small")});
        map->show();
        return map;
    }

    std::unique_ptr<Program> program;
};

TEST_F(CityMapTest, OpensWithTheSavedCityMarked)
{
    auto map = openMap();
    EXPECT_EQ(map->objectName(), "TCityMap");
    EXPECT_EQ(map->windowRole(), "TCityMap");
    EXPECT_EQ(map->size(), QSize(385, 308));
    EXPECT_FALSE(map->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(map->windowTitle().trimmed(), "");
    // The change of date looks for it, so as not to close the store under it.
    ui::QtWindows windows(shell);
    EXPECT_TRUE(windows.exists(WindowKind::CityMap));
    EXPECT_EQ(map->chosenName(), "طرابلس");
    EXPECT_EQ(map->checkedCity(), &city("Tripoli"));
    EXPECT_TRUE(map->buttonOf(city("Tripoli"))->isChecked());
    EXPECT_EQ(map->confirmButton()->text(), "موافق");
    EXPECT_EQ(map->confirmButton()->face(), ui::ButtonFace {QStringLiteral("button_small")});
}

TEST_F(CityMapTest, SavedNamesOutsideTheCatalogue)
{
    struct Case {
        const char *saved;
        const char *shown;
        const char *marked; // table, or nullptr for no button
    };
    const Case cases[] = {
        {"بنغازى", "بنغازى", "Benghazi"},
        {"مدينة طرابلس الغرب", "مدينة طرابلس", nullptr},
        {"Springfield", "Springfield", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.saved);
        store(keys::CityName, c.saved);
        auto map = openMap();
        EXPECT_EQ(map->chosenName(), QString::fromUtf8(c.shown));
        EXPECT_EQ(map->checkedCity(), c.marked ? &city(c.marked) : nullptr);
    }
}

TEST_F(CityMapTest, AwjilaByItsNameOrItsButton)
{
    const CityEntry &awjila = city("Ojala");
    for (const bool byName : {true, false}) {
        SCOPED_TRACE(byName ? "name" : "button");
        auto map = openMap();
        QWidget *target = byName ? static_cast<QWidget *>(map->nameOf(awjila))
                                 : static_cast<QWidget *>(map->buttonOf(awjila));
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_EQ(map->chosenName(), "أوجلة");
        EXPECT_EQ(map->checkedCity(), &awjila);
        EXPECT_FALSE(map->buttonOf(city("Tripoli"))->isChecked());
    }
}

TEST_F(CityMapTest, EveryCityIsChosenByItsNameAndByItsButton)
{
    auto map = openMap();
    for (const CityEntry &entry : CityCatalogue::entries()) {
        SCOPED_TRACE(entry.table);
        QTest::mouseClick(map->buttonOf(entry), Qt::LeftButton);
        EXPECT_EQ(map->chosenName(), qt(entry.name));
        EXPECT_EQ(map->checkedCity(), &entry);
        QTest::mouseClick(map->buttonOf(city("Tripoli")), Qt::LeftButton);
        QTest::mouseClick(map->nameOf(entry), Qt::LeftButton);
        EXPECT_EQ(map->chosenName(), qt(entry.name));
        EXPECT_EQ(map->checkedCity(), &entry);
    }
}

TEST_F(CityMapTest, NameTurnsRedUnderThePointer)
{
    auto map = openMap();
    ui::MapCityName *name = map->nameOf(city("Sabha"));
    const auto colour = [name] { return name->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(), QColor(Qt::black));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(name, &enter);
    EXPECT_EQ(colour(), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(name, &leave);
    EXPECT_EQ(colour(), QColor(Qt::black));
}

TEST_F(CityMapTest, ConfirmSwitchesTheProgramToTheChosenCity)
{
    auto map = openMap();
    QTest::mouseClick(map->nameOf(city("Sabha")), Qt::LeftButton);
    QTest::mouseClick(map->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(map->result(), QDialog::Accepted);
    EXPECT_FALSE(map->isVisible());
    EXPECT_EQ(program->CurrentTableName(), "Sabha");
    EXPECT_EQ(view.city, "سبها");
    EXPECT_EQ(stored(keys::CityName), "سبها");
}

TEST_F(CityMapTest, EscapeAndCloseLeaveEverythingAsItWas)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close");
        auto map = openMap();
        QTest::mouseClick(map->buttonOf(city("Sabha")), Qt::LeftButton);
        if (escape)
            QTest::keyClick(map.get(), Qt::Key_Escape);
        else
            map->close();
        EXPECT_FALSE(map->isVisible());
        EXPECT_EQ(map->result(), QDialog::Rejected);
        EXPECT_EQ(program->CurrentTableName(), "Tripoli");
        EXPECT_EQ(view.city, "طرابلس");
        EXPECT_EQ(stored(keys::CityName), "طرابلس");
    }
}

// The names keep clear of one another, of the buttons and of the window's frame; each city's
// button stands on Libya's land in the picture.
TEST_F(CityMapTest, NamesAreReadableAndButtonsStandOnLibya)
{
    auto map = openMap();
    // Inside the window's green and gold frame.
    const QRect inside = QRect(QPoint(0, 0), CityMapWindow::kSize).adjusted(3, 3, -3, -3);
    // The pixels a name's letters darken in the window, as the label draws them (its pale halo
    // left out).
    const auto ink = [](ui::MapCityName *name) {
        QImage image(name->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        name->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        std::vector<QPoint> letters;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)).lightness() < 160)
                    letters.push_back(name->pos() + QPoint(x, y));
        return letters;
    };
    std::map<const CityEntry *, std::vector<QPoint>> letters;
    for (const CityEntry &entry : CityCatalogue::entries())
        letters[&entry] = ink(map->nameOf(entry));
    const QImage picture = ui::picture(QStringLiteral("city_map")).toImage();
    const auto &entries = CityCatalogue::entries();
    for (const CityEntry &a : entries) {
        SCOPED_TRACE(a.table);
        EXPECT_TRUE(inside.contains(map->nameOf(a)->geometry()));
        EXPECT_GT(letters[&a].size(), 20u) << "the name is drawn";
        for (const CityEntry &b : entries) {
            // A name may touch the rim of its own button, never its middle.
            const QRect button = &a == &b ? map->buttonOf(b)->geometry().adjusted(2, 2, -2, -2)
                                          : map->buttonOf(b)->geometry();
            const QRect otherName = map->nameOf(b)->geometry();
            for (const QPoint &pixel : letters[&a]) {
                ASSERT_FALSE(button.contains(pixel)) << "button " << b.table;
                if (&a != &b && otherName.contains(pixel)) {
                    const auto &other = letters[&b];
                    ASSERT_EQ(std::find(other.begin(), other.end(), pixel), other.end())
                        << "letters of " << b.table;
                }
            }
        }
        // Libya is cream in the picture; the sea is blue and the neighbouring land sand.
        const QColor land = picture.pixelColor(map->buttonOf(a)->geometry().center());
        EXPECT_GE(land.red(), 240) << land.name().toStdString();
        EXPECT_GE(land.blue(), 200) << land.name().toStdString();
    }
}

// "المدينـــة" opens the store for the map and closes it after; the tray's item leaves the
// store as it is.
TEST_F(CityMapTest, TheButtonOpensTheStoreForTheMapAndTheTrayItemDoesNot)
{
    ui::MainWindow main;
    ui::QtTray tray;
    ui::ExitConfirmation confirmation;
    ui::WindowCommands commands(
        main, tray, confirmation, folders.windows, ui::programCommands(*program));
    std::vector<bool> openWhileShown;
    commands.setDialog(ui::WindowCommands::Dialog::CityMap, [&](const ui::ButtonFace &face) {
        CityMapWindow map(*program, face);
        QTimer::singleShot(0, &map, [&] {
            openWhileShown.push_back(program->store().isOpen());
            QTest::keyClick(&map, Qt::Key_Escape);
        });
        map.exec();
    });
    ASSERT_FALSE(program->store().isOpen());

    tray.item(QStringLiteral("cityItem"))->trigger();
    EXPECT_FALSE(program->store().isOpen());
    QTest::mouseClick(main.menuButtons()[0], Qt::LeftButton); // "المدينـــة"
    EXPECT_FALSE(program->store().isOpen());
    EXPECT_EQ(openWhileShown, (std::vector<bool> {false, true}));
}

} // namespace
} // namespace zelvan::test
