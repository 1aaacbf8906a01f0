/*
 * Builds the exit confirmation dialog and keeps it centred and painted. The constructor lays out
 * the fitted question and two buttons: yes accepts and no rejects. Every showing recentres the
 * dialog on the primary screen, and only the first showing emits firstShown.
 */
#include "ui/exit_confirmation.h"

#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/shape_button.h"
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace zelvan::ui {

namespace {

constexpr QSize kClientSize {240, 130};

} // namespace

ExitConfirmation::ExitConfirmation(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TChkFrm"));
    setWindowRole(QStringLiteral("TChkFrm"));
    setBlankTitle(*this);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(kClientSize);

    // The interface font runs wider than the face the window was drawn with: the question
    // shrinks to fit its label.
    m_question = makePictureLabel(
        this, "question", QRect(16, 29, 208, 29), 19, Qt::black, Qt::AlignCenter);
    m_question->setLayoutDirection(Qt::RightToLeft);
    setFittedText(m_question, QStringLiteral("مـوافـق على إنهـاء الـبرنـامـج"), 19);

    m_yes = new ShapeButton(QStringLiteral("نعم"), 16, this);
    m_yes->setObjectName(QStringLiteral("yesButton"));
    m_yes->setGeometry(129, 80, 94, 34);
    connect(m_yes, &ShapeButton::clicked, this, &QDialog::accept);

    m_no = new ShapeButton(QStringLiteral("لا"), 16, this);
    m_no->setObjectName(QStringLiteral("noButton"));
    m_no->setGeometry(17, 80, 94, 34);
    connect(m_no, &ShapeButton::clicked, this, &ExitConfirmation::reject);
}

void ExitConfirmation::showEvent(QShowEvent *event)
{
    // The dialog is recentred on every showing, not only the first; with no primary screen it
    // stays where it last was.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
    // The flag is set before the signal, so a slot that asks hasBeenShown already sees true.
    if (!m_hasBeenShown) {
        m_hasBeenShown = true;
        emit firstShown();
    }
}

void ExitConfirmation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background picture is made at the window's size and device pixel ratio and fills the
    // whole client area beneath the labels and buttons.
    painter.drawPixmap(
        rect(), picture(QStringLiteral("exit_confirm"), size(), devicePixelRatioF()));
}

} // namespace zelvan::ui
