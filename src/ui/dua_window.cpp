/*
 * Shows a dua as a frameless tool window that stays on top without taking focus, pinned to the top
 * edge of the primary screen at its left or right side. On its first show it takes the next dua
 * from the program and fits both the text and the title by lowering the pixel size. Four picture
 * buttons close it, toggle the pin, copy the text and print it; each runs inside guarded. Closing,
 * hiding or destroying the window always unpins the dua in the program.
 */
#include "ui/dua_window.h"

#include "core/program/program.h"
#include "ui/handler_guard.h"
#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/shape_button.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <stdexcept>

namespace zelvan::ui {

namespace {

// Example: on a 1920-wide screen starting at 0, the right-edge position is x 1920 - 250 = 1670.
constexpr int kRightEdgeOffset = 250; // from the screen's right edge to the window's left
constexpr int kLeftEdge = 5;
// The distance below the screen's bottom edge that sendOutOfSight moves the window to.
constexpr int kBelowScreen = 200;
constexpr int kMinimumTextPixels = 10;
// The title's place, a little taller than the line it holds: Amiri's line is tall.
constexpr QRect kTitleRect {83, 7, 144, 26};
constexpr int kPrintPoints = 8;
const QColor kMaroon(128, 0, 0);
const QString kFontFamily = QStringLiteral("Amiri");
const QString kPinTip = QStringLiteral("تثبيت النافذة");
const QString kUnpinTip = QStringLiteral("إلغاء تثبيت النافذة");

// The same flags are used for measuring in duaTextFont and for drawing on paper, so the measured
// text wraps the way it is drawn.
constexpr auto kTextFlags = Qt::TextWordWrap | Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignTop;

QFont amiri(int pixels)
{
    QFont font(kFontFamily);
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

QRect screenGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect();
}

QLabel *makeLabel(QWidget *parent, const char *objectName, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(geometry);
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setContentsMargins(0, 0, 0, 0);
    return label;
}

ShapeButton *makePictureButton(
    QWidget *parent, const char *objectName, int left, const char *picture, const QString &tip)
{
    auto *button = new ShapeButton(QString(), 1, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(left, 10, 18, 17);
    button->setFace({QString::fromLatin1(picture)});
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

QFont duaTextFont(const QString &text, bool smallFont)
{
    // Tries sizes from the starting size downwards and returns the first one whose word-wrapped
    // bounding box fits kTextRect in both directions. The loop stops before 10 pixels, and 10 is
    // returned whether or not it fits.
    for (int pixels = smallFont ? DuaWindow::kSmallTextPixels : DuaWindow::kTextPixels;
         pixels > kMinimumTextPixels; --pixels) {
        const QFont font = amiri(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(QPoint(0, 0), DuaWindow::kTextRect.size()), kTextFlags, text);
        if (needed.height() <= DuaWindow::kTextRect.height()
            && needed.width() <= DuaWindow::kTextRect.width())
            return font;
    }
    return amiri(kMinimumTextPixels);
}

void printDuaText(QPrinter &printer, const QString &title, const QString &text)
{
    printer.setDocName(title);
    QPainter painter;
    // A printer that cannot be opened throws with its name in the message; in the window, guarded
    // gets the exception.
    if (!painter.begin(&printer))
        throw std::runtime_error(
            "تعذّرت الطباعة على الطابعة " + printer.printerName().toStdString());
    // The text alone, in a plain small face, from the top right corner of the printable area.
    QFont font = interfaceFont(11);
    font.setPointSize(kPrintPoints);
    // Rebuilding the font for the painter's device makes the 8-point size come out right at the
    // printer's resolution.
    painter.setFont(QFont(font, painter.device()));
    painter.setLayoutDirection(Qt::RightToLeft);
    // Painter coordinates on a printer start at the printable area, so a rectangle at (0, 0) with
    // the paint rectangle's size fills exactly that area.
    const QRect page(
        QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    painter.drawText(page, kTextFlags, text);
    painter.end();
}

DuaWindow::DuaWindow(Program &program, QWidget *parent)
    : QWidget(parent,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
            | Qt::WindowDoesNotAcceptFocus)
    , m_program(program)
{
    setObjectName(QStringLiteral("TDoaFrm"));
    setWindowRole(QStringLiteral("TDoaFrm"));
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(kSize);
    // Shown without activation and never given focus, so it does not take the keyboard from the
    // window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    m_title = makeLabel(this, "titleLabel", kTitleRect);
    m_title->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    // The 4-pixel right margin is part of the 8 pixels that fill subtracts from the title width.
    m_title->setContentsMargins(0, 0, 4, 0);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, kMaroon);
    m_title->setPalette(titlePalette);

    m_text = makeLabel(this, "textLabel", kTextRect);
    m_text->setWordWrap(true);
    QPalette textPalette = m_text->palette();
    textPalette.setColor(QPalette::WindowText, Qt::black);
    m_text->setPalette(textPalette);

    auto *close = makePictureButton(this, "closeButton", 6, "dua_close", QStringLiteral("إغلاق"));
    m_pin = makePictureButton(this, "pinButton", 24, "dua_pin", kPinTip);
    auto *copy = makePictureButton(this, "copyButton", 42, "dua_copy", QStringLiteral("نسخ"));
    auto *print = makePictureButton(this, "printButton", 61, "dua_print", QStringLiteral("طباعة"));
    // Each button's work runs inside guarded.
    connect(
        close, &QAbstractButton::clicked, this, [this] { guarded([this] { sendOutOfSight(); }); });
    connect(m_pin, &QAbstractButton::clicked, this, [this] { guarded([this] { togglePin(); }); });
    connect(copy, &QAbstractButton::clicked, this, [this] { guarded([this] { copyText(); }); });
    connect(print, &QAbstractButton::clicked, this, [this] { guarded([this] { printText(); }); });

    // At the right edge of the screen when the setting says so, otherwise at the left.
    const QRect screen = screenGeometry();
    // Any value of Pos other than "0" puts the window at the left edge.
    const bool rightEdge = m_program.state().settings.Pos == "0";
    move(rightEdge ? screen.x() + screen.width() - kRightEdgeOffset : screen.x() + kLeftEdge,
        screen.y());
}

DuaWindow::~DuaWindow()
{
    // A pinned window that is taken down (by the reminder before an athan) leaves the pop-ups
    // free to come again.
    m_program.UnpinDua();
}

QString DuaWindow::titleText() const
{
    return m_title->text();
}

QString DuaWindow::duaText() const
{
    return m_text->text();
}

void DuaWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_filled)
        return;
    m_filled = true;
    // Filled only on the first show; a later show keeps the same dua.
    guarded([this] { fill(); });
}

void DuaWindow::fill()
{
    m_choice = m_program.NextDua();
    const QString text = QString::fromStdString(m_choice.text);
    // duaCategoryTitle is called twice here, once for the data and once for the size.
    const QString title = QString::fromUtf8(duaCategoryTitle(m_choice.category).data(),
        static_cast<qsizetype>(duaCategoryTitle(m_choice.category).size()));
    m_text->setFont(duaTextFont(text, m_choice.smallFont));
    m_text->setText(text);
    QFont titleFont = amiri(kTextPixels);
    // Shrinks the title by one pixel at a time until it fits 144 - 8 = 136 pixels, stopping at 10
    // pixels even if it is still too wide.
    while (QFontMetrics(titleFont).horizontalAdvance(title) > kTitleRect.width() - 8
        && titleFont.pixelSize() > kMinimumTextPixels)
        titleFont.setPixelSize(titleFont.pixelSize() - 1);
    m_title->setFont(titleFont);
    m_title->setText(title);
}

void DuaWindow::showPinState(bool pinned)
{
    m_pin->setFace({pinned ? QStringLiteral("dua_pinned") : QStringLiteral("dua_pin")});
    m_pin->setToolTip(pinned ? kUnpinTip : kPinTip);
}

void DuaWindow::togglePin()
{
    showPinState(m_program.ToggleDuaPinned());
}

void DuaWindow::sendOutOfSight()
{
    // Unpins before hiding so that the program can show pop-ups again; the pin picture is reset to
    // match.
    m_program.UnpinDua();
    showPinState(false);
    const QRect screen = screenGeometry();
    // The window keeps its horizontal place and moves 200 pixels below the screen's bottom edge.
    move(x(), screen.y() + screen.height() + kBelowScreen);
    // Hidden as well: a window manager may keep a window on the screen whatever its place.
    hide();
}

void DuaWindow::copyText() const
{
    // Copies the plain text as set in the label, without the title.
    QGuiApplication::clipboard()->setText(m_text->text());
}

void DuaWindow::printText() const
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    // Prints only to the default printer; when there is none, an exception is thrown.
    if (printerInfo.isNull())
        throw std::runtime_error("لا توجد طابعة افتراضية.");
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printDuaText(printer, m_title->text(), m_text->text());
}

void DuaWindow::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager: hidden and unpinned; the scheduler takes it down later.
    m_program.UnpinDua();
    showPinState(false);
    QWidget::closeEvent(event);
}

void DuaWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background picture is requested at the window's size and device pixel ratio.
    painter.drawPixmap(
        rect(), picture(QStringLiteral("dua_background"), size(), devicePixelRatioF()));
}

} // namespace zelvan::ui
