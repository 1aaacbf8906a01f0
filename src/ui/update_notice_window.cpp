/*
 * Builds the update notice: a fixed-size, always-on-top, right-to-left window painted with a
 * scaled picture, holding a version label, a word-wrapped announcement shrunk to fit, and two
 * shaped buttons. The download button runs the caller's DownloadSteps around closing the window,
 * and the exit button only closes it. Because the window deletes itself when it closes, download()
 * copies what it needs first. showEvent centres the window each time it appears.
 */
#include "ui/update_notice_window.h"

#include "ui/handler_guard.h"
#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/window_placement.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace zelvan::ui {

namespace {

// Caption size for labels and buttons; the announcement starts at this size and may shrink to
// kSmallestTextPixels.
constexpr int kTextPixels = 16;
constexpr int kSmallestTextPixels = 10;

// The button is a child of parent, so the parent widget owns and deletes it.
ShapeButton *makeButton(QWidget *parent, const char *name, const QRect &geometry,
    const QString &caption, const ButtonFace &face)
{
    auto *button = new ShapeButton(caption, kTextPixels, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFace(face);
    return button;
}

} // namespace

UpdateNoticeWindow::UpdateNoticeWindow(
    const UpdateNotice &notice, const ButtonFace &face, DownloadSteps steps, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_notice(notice)
    , m_steps(std::move(steps))
{
    setObjectName(QStringLiteral("TFrm_Update_Win"));
    setWindowRole(QStringLiteral("TFrm_Update_Win"));
    // A blank: Qt would show the application's name in place of an empty title.
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(kClientSize);

    QLabel *caption = makePictureLabel(this, "Label1", QRect(318, 29, 94, 25), kTextPixels,
        Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    setFittedText(caption, QStringLiteral("رقم الإصدار"), kTextPixels);

    // The version and the announcement are the document's own texts: right to left whatever
    // they start with.
    m_version = makePictureLabel(this, "Lbl_Version", QRect(128, 29, 184, 25), kTextPixels,
        kInterfaceGreen, Qt::AlignRight | Qt::AlignVCenter);
    m_version->setLayoutDirection(Qt::RightToLeft);
    m_version->setText(QString::fromStdString(notice.version));
    m_text = makePictureLabel(this, "Lbl_Text1", QRect(40, 67, 272, 78), kTextPixels, Qt::black,
        Qt::AlignRight | Qt::AlignTop);
    m_text->setLayoutDirection(Qt::RightToLeft);
    m_text->setWordWrap(true);
    m_text->setText(QString::fromStdString(notice.text));
    // A long announcement is set smaller until it fits its place.
    for (QFont font = m_text->font(); font.pixelSize() > kSmallestTextPixels;) {
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(0, 0, m_text->width(), 10000), Qt::TextWordWrap, m_text->text());
        if (needed.height() <= m_text->height())
            break;
        font.setPixelSize(font.pixelSize() - 1);
        m_text->setFont(font);
    }

    m_download = makeButton(
        this, "cityButton", QRect(258, 149, 104, 45), QStringLiteral("تحميل"), face);
    m_exit = makeButton(
        this, "optionsButton", QRect(74, 149, 104, 45), QStringLiteral("خروج"), face);
    connect(
        m_download, &QAbstractButton::clicked, this, [this] { guarded([this] { download(); }); });
    connect(m_exit, &QAbstractButton::clicked, this, &QWidget::close);
}

void UpdateNoticeWindow::download()
{
    // The window goes at close(); what follows works on copies.
    const UpdateNotice notice = m_notice;
    const DownloadSteps steps = m_steps;
    // An empty step is skipped, so a caller may leave any of the three unset.
    if (steps.acknowledge)
        steps.acknowledge(notice);
    close();
    if (steps.minimizeApplication)
        steps.minimizeApplication();
    if (steps.openLink)
        steps.openLink(notice);
}

void UpdateNoticeWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The picture is asked for at the window's size and device pixel ratio, then drawn over the
    // whole client rect.
    painter.drawPixmap(
        rect(), picture(QStringLiteral("update_notice"), size(), devicePixelRatioF()));
}

void UpdateNoticeWindow::showEvent(QShowEvent *event)
{
    // The window is centred before the base show handling, on every show, frame included.
    centreOnScreen(*this);
    QWidget::showEvent(event);
}

} // namespace zelvan::ui
