/*
 * Shows the cannot-shut-down notice as a fixed 333 x 145 top-level dialog in one of two forms
 * chosen at construction. The design form draws a picture and puts a clickable area over its link
 * words; the failure form paints plain paper with a green frame and one line of Arabic text. Only
 * one of the label and the click area is visible. Each show centres the dialog on the primary
 * screen, and closing it deletes it.
 */
#include "ui/cannot_shut_down_notice.h"

#include "ui/click_area.h"
#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QScreen>

namespace zelvan::ui {

namespace {

constexpr QSize kClientSize {333, 145};
// The failure form has no picture: the window shows the pictures' paper and frame.
const QColor kPaper(0xfd, 0xf9, 0xef);

} // namespace

CannotShutDownNotice::CannotShutDownNotice(CannotShutDownForm form, Shell &shell, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowStaysOnTopHint)
    , m_form(form)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowRole(QStringLiteral("TForm10"));
    // An empty title would be replaced by the application's name, so a blank one is set.
    setBlankTitle(*this);
    // Closing deletes the dialog, so callers must not keep a pointer to it after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(kClientSize);

    m_failureText = makePictureLabel(
        this, "failureText", QRect(22, 60, 289, 25), 19, Qt::black, Qt::AlignCenter);
    // setFittedText is given the same 19-pixel height as the label.
    setFittedText(m_failureText, QStringLiteral("لا يمكن إيقاف تشغيل جهاز الكمبيوتر"), 19);

    // Both widgets are created in both forms; the visibility set below decides which of them takes
    // part.
    m_link = new ClickArea(this);
    m_link->setObjectName(QStringLiteral("helpLink"));
    m_link->setGeometry(128, 80, 81, 25);
    connect(m_link, &ClickArea::clicked, this, &CannotShutDownNotice::openHibernationHelp);

    const bool design = form == CannotShutDownForm::Design;
    if (design) {
        // The design form's texts are in its picture; a screen reader reads them here.
        setAccessibleName(QStringLiteral("لا يمكن إسبات الجهاز"));
        setAccessibleDescription(QStringLiteral("لمعرفة طريقة تفعيل ميزة الإسبات"));
        m_link->setAccessibleName(QStringLiteral("انقر هنا"));
    }
    m_failureText->setVisible(!design);
    m_link->setVisible(design);
}

void CannotShutDownNotice::openHibernationHelp()
{
    // A page that cannot be opened leaves nothing to do but close the notice.
    (void)m_shell.open(kHelpPage);
    close();
}

void CannotShutDownNotice::showEvent(QShowEvent *event)
{
    // Runs on each show, before the base class shows the dialog. It centres the dialog on the
    // primary screen and leaves its place as it was when there is no screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void CannotShutDownNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_form == CannotShutDownForm::Design) {
        // The picture is requested at the widget's size and device pixel ratio, so it stays sharp
        // on scaled screens.
        painter.drawPixmap(
            rect(), picture(QStringLiteral("hibernate_notice"), size(), devicePixelRatioF()));
    } else {
        painter.fillRect(rect(), kPaper);
        painter.setPen(QPen(kInterfaceGreen, 2));
        // Inset by one pixel so that the whole 2-pixel stroke lies inside the window.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace zelvan::ui
