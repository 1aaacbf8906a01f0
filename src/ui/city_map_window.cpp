/*
 * Builds the modal city map dialog: a map picture with, for each catalogue city, a name label and
 * a small round auto-exclusive button, plus a title, the chosen name and a confirm button.
 * Clicking either a name or a button checks that button and shows its name. On first show the
 * saved city is marked. Confirm passes the shown name, not the checked button, to
 * ConfirmCityChoice and then accepts. Widget positions come from a fixed table keyed by each
 * city's table name.
 */
#include "ui/city_map_window.h"

#include "core/program/program.h"
#include "core/timetable/city_choice.h"
#include "ui/handler_guard.h"
#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/window_placement.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace zelvan::ui {

namespace {

// Where each city stands on the map picture (tools/map fits the picture to these buttons):
// the top-left corners of its name and of its button.
struct CityPlace {
    std::string_view table;
    QPoint name;
    QPoint button;
};

// std::array fixes the entry count at CityCatalogue::kCount; each table name is looked up in the
// catalogue by the constructor.
constexpr std::array<CityPlace, CityCatalogue::kCount> kPlaces {{
    {"Tobrek", {321, 48}, {327, 63}},
    {"Derna", {299, 37}, {298, 49}},
    {"Beda", {252, 35}, {279, 50}},
    {"Almarag", {229, 50}, {261, 60}},
    {"Benghazi", {219, 70}, {253, 73}},
    {"Sert", {180, 76}, {180, 88}},
    {"Mosrata", {154, 57}, {147, 59}},
    {"Tripoli", {112, 29}, {109, 41}},
    {"Ejdabya", {264, 98}, {257, 101}},
    {"Sabha", {123, 173}, {149, 176}},
    {"Alkomos", {91, 54}, {125, 50}},
    {"Zaleaten", {136, 44}, {135, 58}},
    {"Alzaweya", {76, 25}, {97, 42}},
    {"Raslanof", {165, 101}, {212, 99}},
    {"Ekdames", {55, 99}, {39, 103}},
    {"Hoon", {168, 141}, {159, 145}},
    {"Jalo", {284, 158}, {272, 158}},
    {"Koufra", {288, 186}, {318, 189}},
    {"Emsaed", {351, 49}, {350, 65}},
    {"Breaka", {224, 115}, {241, 104}},
    {"BanyWalead", {84, 69}, {120, 72}},
    {"Ojala", {283, 144}, {271, 146}},
    {"Shahat", {273, 63}, {274, 54}},
    {"Aljaghbub", {347, 111}, {335, 113}},
    {"Ubari", {71, 187}, {101, 190}},
    {"Benjuwad", {212, 85}, {203, 91}},
}};

// The names are a line of the interface font high.
constexpr int kNameHeight = 17;
// The frame's inner right edge: 385 - 4 = 381 pixels.
constexpr int kFrameRight = CityMapWindow::kSize.width() - 4;

constexpr QSize kButtonSize {9, 9};
// Jalo's button is one pixel wider than the others.
constexpr std::string_view kWideButtonCity = "Jalo";
constexpr QSize kWideButtonSize {10, 9};

// The title, the chosen city and the confirm button lie on the plaque at the foot of the map.
constexpr QRect kTitlePlace {99, 214, 187, 27};
constexpr QRect kChosenPlace {99, 240, 187, 27};
constexpr QRect kConfirmPlace {147, 269, 91, 29};
const QColor kTitleColour {0, 0, 128}; // navy
const QColor kNameColour = Qt::black;
const QColor kHoverColour = Qt::red;
const QColor kHaloColour {253, 249, 239, 90}; // the map's cream, see-through: layered in the halo

const char *const kTitle = "مواقيت الصلاة لمدينة";

// A name's box: at its place and as wide as its text, moved clear of its own button when that
// stands beside it (the interface font is wider than the one the places were chosen for), and
// kept inside the frame.
QRect nameBox(QPoint place, int width, const QRect &button)
{
    // Example, assuming a 40-pixel name: Koufra's name box at (288, 186) runs from 288 to 327
    // across and from 186 to 202 down. Its button centre is at y 193, which lies between 188 and
    // 200, so the name is beside the button. The box overlaps the button at 318..326, so it is
    // moved right-aligned to 318 - 2 = 316.
    QRect box(place, QSize(width, kNameHeight));
    const int middle = button.center().y();
    const bool beside = middle > box.top() + 2 && middle < box.bottom() - 2;
    if (beside && box.intersects(button)) {
        if (box.left() < button.left())
            box.moveRight(button.left() - 2);
        else
            box.moveLeft(button.right() + 2);
    }
    // Example: Emsaed's name at x 351 with a 40-pixel width would end at 390, so it is moved to
    // end at 381.
    if (box.right() > kFrameRight)
        box.moveRight(kFrameRight);
    return box;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // WindowText is what QLabel paints with, and MapCityName::paintEvent reads the same role, so
    // the hover colour shows in both.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

MapCityButton::MapCityButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    // Auto-exclusive among the button's parent's other auto-exclusive buttons: since every city
    // button is a child of the map, checking one unchecks the one that was checked before.
    setAutoExclusive(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void MapCityButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the 1-pixel pen falls on pixel centres. On a 9 x 9 button the
    // box is 8 x 8, which gives an 8-pixel circle and a 4-pixel dot.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal side = std::min(box.width(), box.height());
    QRectF circle(0, 0, side, side);
    circle.moveCenter(box.center());
    painter.setPen(QPen(kInterfaceGreen.darker(130), 1.0));
    painter.setBrush(isDown() ? QColor(230, 240, 230) : QColor(Qt::white));
    painter.drawEllipse(circle);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInterfaceGreen);
        const qreal dot = side * 0.5;
        QRectF inner(0, 0, dot, dot);
        inner.moveCenter(circle.center());
        painter.drawEllipse(inner);
    }
}

MapCityName::MapCityName(const QString &name, QWidget *parent)
    : QLabel(name, parent)
{
    setFont(interfaceFont(kPixelHeight));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setTextColour(this, kNameColour);
}

void MapCityName::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect box = contentsRect();
    // The halo: the text in the map's cream, two pixels around the letters.
    painter.setPen(kHaloColour);
    // Offsets within a radius of about 2.2 pixels, excluding the centre: 24 offsets minus the 4
    // corners at (±2, ±2), which gives 20 copies. The colour is translucent, so the copies add up
    // and are most solid where many of them overlap.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= 5)
                painter.drawText(box.translated(dx, dy), int(alignment()), text());
        }
    }
    // The text is drawn last, on top of the halo, in the palette colour that setHighlighted
    // switches.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, int(alignment()), text());
}

void MapCityName::setHighlighted(bool on)
{
    m_highlighted = on;
    setTextColour(this, on ? kHoverColour : kNameColour);
}

void MapCityName::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    setHighlighted(true);
}

void MapCityName::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    setHighlighted(false);
}

void MapCityName::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click; QLabel's own press handling is not called.
    m_pressed = event->button() == Qt::LeftButton;
}

void MapCityName::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs both the press and the release to be with the left button, and the release to
    // be inside the label.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

CityMapWindow::CityMapWindow(Program &program, const ButtonFace &face, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_program(program)
{
    setObjectName(QStringLiteral("TCityMap"));
    setWindowRole(QStringLiteral("TCityMap"));
    // A blank: Qt would show the application's name in place of an empty title.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(kSize);

    m_cities.reserve(kPlaces.size());
    for (const CityPlace &place : kPlaces) {
        // The catalogue entry supplies the display name; the table name only names the widgets.
        const CityEntry *entry = CityCatalogue::findByTable(place.table);
        const QString table
            = QString::fromLatin1(place.table.data(), qsizetype(place.table.size()));

        auto *name = new MapCityName(
            QString::fromUtf8(entry->name.data(), qsizetype(entry->name.size())), this);
        name->setObjectName(QStringLiteral("cityName_") + table);
        // Fixed at the width of the text, so that names near one another do not cover each
        // other's clicks.
        const QRect buttonBox(
            place.button, place.table == kWideButtonCity ? kWideButtonSize : kButtonSize);
        // sizeHint depends on the font set in MapCityName's constructor, so the name is created
        // before its box is computed.
        name->setGeometry(nameBox(place.name, name->sizeHint().width(), buttonBox));

        auto *button = new MapCityButton(this);
        button->setObjectName(QStringLiteral("cityButton_") + table);
        button->setGeometry(buttonBox);

        m_cities.push_back({entry, name, button});
    }
    // The lambdas capture references into m_cities. The vector is reserved and completely filled
    // above, so it must not grow after this point, or those references would dangle.
    for (const City &city : m_cities) {
        connect(city.name, &MapCityName::clicked, this, [this, &city] { choose(city); });
        connect(city.button, &QAbstractButton::clicked, this, [this, &city] { choose(city); });
    }

    auto *title = makePictureLabel(
        this, "mapTitle", kTitlePlace, kTitlePixelHeight, kTitleColour, Qt::AlignCenter);
    title->setText(QString::fromUtf8(kTitle));
    m_chosen = makePictureLabel(
        this, "chosenCity", kChosenPlace, kTitlePixelHeight, kTitleColour, Qt::AlignCenter);
    m_chosen->setTextFormat(Qt::PlainText);

    m_confirm = new ShapeButton(QStringLiteral("موافق"), 16, this);
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_confirm->setGeometry(kConfirmPlace);
    m_confirm->setFace(face);
    connect(m_confirm, &QAbstractButton::clicked, this, [this] { confirm(); });

    // Placed once, at construction; the size is already fixed.
    centreOnScreen(*this);
}

QString CityMapWindow::chosenName() const
{
    return m_chosen->text();
}

const CityEntry *CityMapWindow::checkedCity() const
{
    // Returns the first checked button; the buttons are exclusive, so there is at most one.
    for (const City &city : m_cities) {
        if (city.button->isChecked())
            return city.entry;
    }
    return nullptr;
}

const CityMapWindow::City *CityMapWindow::find(const CityEntry &entry) const
{
    // A linear search that compares catalogue entry addresses, not names.
    for (const City &city : m_cities) {
        if (city.entry == &entry)
            return &city;
    }
    return nullptr;
}

MapCityName *CityMapWindow::nameOf(const CityEntry &entry) const
{
    const City *city = find(entry);
    return city != nullptr ? city->name : nullptr;
}

MapCityButton *CityMapWindow::buttonOf(const CityEntry &entry) const
{
    const City *city = find(entry);
    return city != nullptr ? city->button : nullptr;
}

void CityMapWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Marks the saved city only on the first show, so a later show does not undo a choice made in
    // the meantime.
    if (m_shown)
        return;
    m_shown = true;
    guarded([this] { markSavedCity(); });
}

void CityMapWindow::markSavedCity()
{
    // The saved name is shown even when it marks no city; in that case no button is checked.
    const std::string saved = SavedCityName(m_program.settingsFile());
    if (const CityEntry *marked = CityMarkedBy(saved)) {
        if (const City *city = find(*marked))
            city->button->setChecked(true);
    }
    showChosen(QString::fromStdString(saved));
}

void CityMapWindow::choose(const City &city)
{
    city.button->setChecked(true);
    // Shows the name label's text, so confirming a clicked city applies the name as the map shows
    // it.
    showChosen(city.name->text());
}

void CityMapWindow::showChosen(const QString &name)
{
    setFittedText(m_chosen, name, kTitlePixelHeight);
}

void CityMapWindow::confirm()
{
    guarded([this] {
        // accept is reached only if ConfirmCityChoice returns without throwing; otherwise the
        // dialog stays open.
        ConfirmCityChoice(m_program, chosenName().toStdString());
        accept();
    });
}

void CityMapWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), picture(QStringLiteral("city_map"), size(), devicePixelRatioF()));
}

void openCityMap(Program &program, const ButtonFace &face, QWidget *parent)
{
    // exec blocks until the dialog closes, and the unique_ptr then deletes it, so every call gets
    // a fresh map.
    auto map = std::make_unique<CityMapWindow>(program, face, parent);
    map->exec();
}

} // namespace zelvan::ui
