/*
 * Shows a tray balloon: a frameless right-to-left window that stays on top and holds a plain text,
 * with an optional warning icon to its right. showMessage lays the text out in m_document, sizes
 * the window to fit it, places it with balloonPosition on the screen under the anchor (or the
 * primary screen), and starts the single-shot time-out. The time-out, a click or a direct takeDown
 * call all hide it. paintEvent draws the paper, the frame, the icon and the document inside
 * textRect, which must use the same icon spacing as the sizing in showMessage.
 */
#include "ui/balloon_popup.h"

#include "ui/interface_font.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace zelvan::ui {

namespace {

constexpr int kPadding = 12; // around the text and the icon
constexpr int kIconSize = 32;
constexpr int kGap = 4; // between the balloon and the tray icon or the screen edge
const QColor kPaper(0xfd, 0xf9, 0xef);

// Keeps the whole box inside area where it fits. The std::max makes the upper bound never fall
// below the lower one, so a box wider than the area is pinned to its left or top edge. Example:
// area 0..1919 wide, size 300 wide, x 1700 gives max(0, 1920 - 300) = 1620, so x becomes 1620.
QPoint clampInto(QPoint at, QSize size, QRect area)
{
    const int x
        = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int y
        = std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace

QPoint balloonPosition(QSize size, QRect anchor, QRect screen, QRect workArea)
{
    // An empty work area is treated as the whole screen, so the panel tests below all come out
    // false.
    if (workArea.isEmpty())
        workArea = screen;
    // The anchor is used only when it is non-empty and lies at least partly on this screen.
    // Example: screen 1920 x 1080, anchor (1880, 1050, 24 x 24) has its centre at (1891, 1061),
    // which is low and right. That gives y = 1050 - 4 - height and x = 1904 - width, then
    // clamping.
    if (!anchor.isEmpty() && screen.intersects(anchor)) {
        const bool iconLow = anchor.center().y() > screen.center().y();
        const bool iconRight = anchor.center().x() > screen.center().x();
        const int y = iconLow ? anchor.top() - kGap - size.height() : anchor.bottom() + 1 + kGap;
        const int x = iconRight ? anchor.right() + 1 - size.width() : anchor.left();
        return clampInto({x, y}, size, workArea);
    }
    // The tray sits on a panel, and panels are what the work area leaves out.
    const bool panelTop = workArea.top() > screen.top();
    const bool panelBottom = workArea.bottom() < screen.bottom();
    const bool panelLeft = workArea.left() > screen.left();
    const bool panelRight = workArea.right() < screen.right();
    // With panels on both sides, or on neither, the balloon goes to the bottom or the right.
    // Example: a 40-pixel bottom panel leaves the work area's bottom at 1039, so only panelBottom
    // is true and the balloon goes to the bottom-right corner, 4 pixels in.
    const bool top = panelTop && !panelBottom;
    const bool left = panelLeft && !panelRight;
    const int x = left ? workArea.left() + kGap : workArea.right() + 1 - kGap - size.width();
    const int y = top ? workArea.top() + kGap : workArea.bottom() + 1 - kGap - size.height();
    return clampInto({x, y}, size, workArea);
}

BalloonPopup::BalloonPopup()
    : QWidget(nullptr,
        Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
            | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("BalloonHint"));
    setWindowRole(QStringLiteral("BalloonHint"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The widget is right to left; the document gets its own right-to-left option below because
    // QTextDocument does not take it from the widget.
    setLayoutDirection(Qt::RightToLeft);
    setCursor(Qt::PointingHandCursor);

    const QFont textFont = interfaceFont(14);
    setFont(textFont);
    m_document.setDefaultFont(textFont);
    m_document.setDocumentMargin(0);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_document.setDefaultTextOption(option);

    // A single shot: each message starts its own countdown in showMessage.
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &BalloonPopup::takeDown);
}

void BalloonPopup::showMessage(const QString &text, BalloonIcon icon, int seconds, QRect anchor)
{
    // A running countdown from an earlier message must not hide this one.
    m_timeout.stop();
    m_icon = icon;

    // Every paragraph right to left and right-aligned, whatever its first letter.
    m_document.setPlainText(text);
    QTextCursor cursor(&m_document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLayoutDirection(Qt::RightToLeft);
    format.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    cursor.mergeBlockFormat(format);

    // Lays the text out at the widest allowed width first, so that idealWidth gives the narrowest
    // width with the same wrapping. The extra pixel keeps rounding from wrapping the text again.
    // Example: idealWidth 180.3 gives min(300, 181 + 1) = 182, and the height is then measured at
    // 182.
    m_document.setTextWidth(kMaxTextWidth);
    const int textWidth = std::min(kMaxTextWidth, int(std::ceil(m_document.idealWidth())) + 1);
    m_document.setTextWidth(textWidth);
    const int textHeight = int(std::ceil(m_document.size().height()));
    // The icon column takes 32 + 12 = 44 pixels, and the height is at least the icon's 32.
    // Example: a 182-wide text with the warning icon gives 182 + 44 + 24 = 250 pixels of width.
    const int iconSpace = icon == BalloonIcon::Warning ? kIconSize + kPadding : 0;
    const QSize size(textWidth + iconSpace + 2 * kPadding,
        std::max(textHeight, icon == BalloonIcon::Warning ? kIconSize : 0) + 2 * kPadding);
    resize(size);

    // Uses the screen under the anchor's centre, or the primary screen when the anchor is empty or
    // off every screen. With no screen at all, the window keeps its old position.
    QScreen *screen = anchor.isEmpty() ? nullptr : QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr)
        move(balloonPosition(size, anchor, screen->geometry(), screen->availableGeometry()));

    show();
    raise();
    update();
    // Zero or a negative count leaves the balloon up until it is clicked or taken down.
    if (seconds > 0)
        m_timeout.start(seconds * 1000);
}

void BalloonPopup::takeDown()
{
    m_timeout.stop();
    hide();
}

Qt::LayoutDirection BalloonPopup::textDirection() const
{
    const QTextBlock block = m_document.firstBlock();
    // Falls back to right to left when the document has no valid first block.
    return block.isValid() ? block.blockFormat().layoutDirection() : Qt::RightToLeft;
}

QRect BalloonPopup::textRect() const
{
    // The icon is on the right, the text to its left.
    const int iconSpace = m_icon == BalloonIcon::Warning ? kIconSize + kPadding : 0;
    // Must match the icon space used in showMessage, otherwise the text would be clipped or laid
    // out at a different width than it was measured at.
    return QRect(kPadding, kPadding, width() - 2 * kPadding - iconSpace, height() - 2 * kPadding);
}

void BalloonPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kPaper);
    painter.setPen(QPen(kInterfaceGreen, 2));
    // The 2-pixel pen is centred on the rectangle's edges; inset by one pixel, its whole stroke
    // stays inside the window.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));

    if (m_icon == BalloonIcon::Warning) {
        const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
        const QRect iconRect(width() - kPadding - kIconSize, kPadding, kIconSize, kIconSize);
        warning.paint(&painter, iconRect);
    }

    const QRect area = textRect();
    // The document draws from its own origin, so the painter is moved to the text area and the
    // clip is given in the document's coordinates.
    painter.translate(area.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, QColor(0x1f, 0x2a, 0x1f));
    context.clip = QRectF(0, 0, area.width(), area.height());
    m_document.documentLayout()->draw(&painter, context);
}

void BalloonPopup::mousePressEvent(QMouseEvent *)
{
    // Any mouse button takes the balloon down.
    takeDown();
}

} // namespace zelvan::ui
