#include "ui/main_window.h"
#include "ui/window_placement.h"

#include "core/program/program_identity.h"
#include "platform/freed_memory.h"
#include "ui/analog_clock.h"
#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/shape_button.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindowStateChangeEvent>

namespace zelvan::ui {

namespace {

const QString kHijriHint = QStringLiteral("يمكنك تعديل التاريخ الهجري من قائمة خيارات");

constexpr int kDateInset = 3;
constexpr int kTimeTops[6] = {223, 258, 294, 329, 365, 401};
constexpr const char *kTimeNames[6]
    = {"fajrTime", "sunriseTime", "dhuhrTime", "asrTime", "maghribTime", "ishaTime"};
constexpr const char *kLetterNames[6]
    = {"fajrLetter", "sunriseLetter", "dhuhrLetter", "asrLetter", "maghribLetter", "ishaLetter"};

struct MenuButton {
    const char *name;
    int top;
    const char *caption;
};
// Top to bottom on the right of the window.
const MenuButton kMenu[7] = {
    {"cityButton", 117, "المدينـــة"},
    {"muezzinButton", 167, "المـــــؤذن"},
    {"timetableButton", 218, "مـواقيــت"},
    {"ramadanButton", 269, "شهر رمضـان"},
    {"optionsButton", 320, "خيارات"},
    {"aboutButton", 371, "حول البرنامج"},
    {"hideButton", 422, "خروج"},
};
constexpr int kTimetableButton = 2; // the one that stores the face

QLabel *makePicture(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // The plaques are drawn at the label's size: a label that scaled its picture would keep
    // a scaled copy of it besides.
    return label;
}

} // namespace

QString MainWindow::caption()
{
    return rightToLeftCaption(QString::fromStdString(MainWindowTitle()));
}

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TMnFrm"));
    setWindowRole(QStringLiteral("TMnFrm"));
    setWindowTitle(caption());
    setWindowIcon(programIcon());
    setFixedSize(kClientSize);
    // Places are counted from the left, as the window was drawn.
    setLayoutDirection(Qt::LeftToRight);
    setFont(interfaceFont(16));

    const QColor green = kInterfaceGreen;
    m_city = makePictureLabel(
        this, "cityName", {277, 105, 118, 48}, kCityPixelHeight, Qt::black, Qt::AlignCenter);
    m_city->setLayoutDirection(Qt::RightToLeft);
    setFittedText(m_city, QStringLiteral("بنغازي"), kCityPixelHeight);

    // The dates keep off the frames drawn round them in the picture.
    m_date = makePictureLabel(
        this, "gregorianDate", {31, 31, 101, 20}, kDatePixelHeight, green, Qt::AlignCenter);
    m_date->setContentsMargins(kDateInset, 0, kDateInset, 0);
    m_weekday = makePicture(this, "weekdayPicture", {47, 3, 71, 31});
    m_hijriMonth = makePicture(this, "hijriMonthPicture", {35, 59, 98, 32});
    m_hijriMonth->setToolTip(kHijriHint);
    m_hijriDate = makePictureLabel(
        this, "hijriDate", {31, 87, 101, 20}, kDatePixelHeight, green, Qt::AlignCenter);
    m_hijriDate->setContentsMargins(kDateInset, 0, kDateInset, 0);
    m_hijriDate->setToolTip(kHijriHint);

    m_clock = new AnalogClock(this);
    m_clock->setObjectName(QStringLiteral("analogClock"));
    m_clock->setAccessibleName(QStringLiteral("الساعة"));
    m_clock->setGeometry(21, 114, 121, 97);

    for (int i = 0; i < 6; ++i) {
        m_times[i] = makePictureLabel(this, kTimeNames[i], {32, kTimeTops[i], 51, 20},
            kTimePixelHeight, green, Qt::AlignLeft | Qt::AlignVCenter);
        m_times[i]->setLayoutDirection(Qt::LeftToRight);
        m_times[i]->setText(QStringLiteral("00:00"));
        m_letters[i] = makePictureLabel(this, kLetterNames[i], {5, kTimeTops[i], 24, 27},
            kTimePixelHeight, green, Qt::AlignCenter);
        m_letters[i]->setLayoutDirection(Qt::RightToLeft);
        // The letter's label is taller than its time's; the letter stands on the same line.
        m_letters[i]->setContentsMargins(0, 0, 0, 27 - 20);
    }

    const struct {
        const char *name;
        QRect geometry;
        int pixelHeight;
        QColor colour;
    } indicator[4] = {
        // Taller (and the wordings wider) than the lines they stand on, about the same
        // middles: the font's marks above and below, such as the hamza and the dots under a
        // final yeh, need the room. The labels are transparent and may overlap.
        {"elapsedCaption", {235, 353, 203, 26}, kIndicatorPixelHeights[0], Qt::black},
        {"elapsedWording", {231, 377, 211, 26}, kIndicatorPixelHeights[1], green},
        {"remainingCaption", {235, 403, 203, 30}, kIndicatorPixelHeights[2], Qt::black},
        {"remainingWording", {231, 429, 211, 26}, kIndicatorPixelHeights[3], green},
    };
    for (int i = 0; i < 4; ++i) {
        m_indicator[i] = makePictureLabel(this, indicator[i].name, indicator[i].geometry,
            indicator[i].pixelHeight, indicator[i].colour, Qt::AlignCenter);
        m_indicator[i]->setLayoutDirection(Qt::RightToLeft);
    }

    for (int i = 0; i < 7; ++i) {
        auto *button = new ShapeButton(QString::fromUtf8(kMenu[i].caption), 16, this);
        button->setObjectName(QString::fromLatin1(kMenu[i].name));
        button->setGeometry(524, kMenu[i].top, 104, 45);
        button->setLayoutDirection(Qt::RightToLeft);
        m_menu[i] = button;
    }
    m_menu[kTimetableButton]->setFace({QStringLiteral("button_menu")});

    m_toggle = new ShapeButton(QStringLiteral("24"), 16, this);
    m_toggle->setObjectName(QStringLiteral("clockModeButton"));
    m_toggle->setGeometry(40, 436, 89, 34);
    m_toggle->setFace({QStringLiteral("button_small")});

    centreOnScreen(*this);
}

void MainWindow::shareButtonFace()
{
    const ButtonFace face = m_menu[kTimetableButton]->face();
    for (ShapeButton *button : m_menu)
        button->setFace(face);
}

bool MainWindow::setWeekday(int weekday)
{
    const QPixmap plaque = weekdayPicture(weekday, devicePixelRatioF());
    if (plaque.isNull())
        return false;
    m_weekdayNumber = weekday;
    m_weekday->setPixmap(plaque);
    return true;
}

bool MainWindow::setHijriMonth(int month)
{
    const QPixmap plaque = hijriMonthPicture(month, devicePixelRatioF());
    if (plaque.isNull())
        return false;
    m_hijriMonthNumber = month;
    m_hijriMonth->setPixmap(plaque);
    return true;
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(
        0, 0, picture(QStringLiteral("main_background"), size(), devicePixelRatioF()));
}

void MainWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hidden in the tray the window may stay out of sight for hours: its pictures are dropped
    // (the plaques' own and the whole picture cache, whose clean-up timer would otherwise go
    // on waking the program) and made again when it shows.
    m_weekday->clear();
    m_hijriMonth->clear();
    releaseAllPictures();
    releasePrerenderedPages();
    platform::returnFreedMemoryToSystem();
}

void MainWindow::showEvent(QShowEvent *event)
{
    if (m_weekday->pixmap().isNull() && m_weekdayNumber != 0)
        setWeekday(m_weekdayNumber);
    if (m_hijriMonth->pixmap().isNull() && m_hijriMonthNumber != 0)
        setHijriMonth(m_hijriMonthNumber);
    QWidget::showEvent(event);
}

void MainWindow::setCloseHandler(std::function<void(QCloseEvent *)> handler)
{
    m_onClose = std::move(handler);
}

void MainWindow::setMinimizeHandler(std::function<void()> handler)
{
    m_onMinimize = std::move(handler);
}

void MainWindow::setActivateHandler(std::function<void()> handler)
{
    m_onActivate = std::move(handler);
}

void MainWindow::minimizeToTray()
{
    if (m_onMinimize)
        runMinimizeHandler();
    else
        showMinimized();
}

void MainWindow::runMinimizeHandler()
{
    // A handler that minimizes the window itself must not run a second time for it.
    if (m_inMinimizeHandler)
        return;
    m_inMinimizeHandler = true;
    try {
        m_onMinimize();
    } catch (...) {
        m_inMinimizeHandler = false;
        throw;
    }
    m_inMinimizeHandler = false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_onClose)
        m_onClose(event);
    else
        QWidget::closeEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        const bool nowMinimized = windowState() & Qt::WindowMinimized;
        if (nowMinimized && !(change->oldState() & Qt::WindowMinimized) && m_onMinimize)
            runMinimizeHandler();
    } else if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow() && m_onActivate)
            m_onActivate();
    }
}

} // namespace zelvan::ui
