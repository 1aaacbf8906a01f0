#include "ui/athan_window.h"

#include "ui/handler_guard.h"
#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/scroll_band.h"
#include "ui/window_placement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace zelvan::ui {

namespace {

constexpr int kTextPixels = 21;
const QColor kWhite(Qt::white);

} // namespace

QString athanSupplication()
{
    return QStringLiteral(
        "قال رسول الله - صلى الله عليه وسلم - : من قال حين يسمع النداء : اللهم رب هذه الدعوة "
        "التامة ، والصلاة القائمة ، آت محمدا الوسيلة والفضيلة ، وابعثه مقاماً محموداً الذي وعدته "
        "- حلت له شفاعتي يوم القيامة ");
}

AthanWindow::AthanWindow(AthanContext &context, AthanAnnouncement announcement, QWidget *parent)
    : QWidget(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_context(context)
    , m_announcement(std::move(announcement))
{
    setObjectName(QStringLiteral("THasab"));
    setWindowRole(QStringLiteral("THasab"));
    setBlankTitle(*this);
    setFixedSize(kSize);
    setAttribute(Qt::WA_DeleteOnClose);
    // The window takes the keyboard only when it plays the athan (see runShowSequence).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::StrongFocus);

    // The interface font is wider than the face the window was drawn for: the two fixed lines
    // share the largest height at which both fit, and the prayer and city never exceed it.
    // Each line reads as one phrase: the fixed words lean towards the name that ends them.
    const auto towardsName = Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter;
    const auto towardsWords = Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter;
    auto *line1 = makePictureLabel(
        this, "prayerCaption", {232, 10, 135, 24}, kTextPixels, kWhite, towardsName);
    auto *line2 = makePictureLabel(
        this, "cityCaption", {235, 36, 134, 24}, kTextPixels, kWhite, towardsName);
    // The picture's frame runs just inside the labels' right ends: keep the words off it.
    line1->setContentsMargins(0, 0, 5, 0);
    line2->setContentsMargins(0, 0, 5, 0);
    setFittedText(line1, QStringLiteral("حان الأن موعد أذان"), kTextPixels);
    setFittedText(line2, QStringLiteral("حسب توقيت مدينة "), kTextPixels);
    m_textPixels = std::min(line1->font().pixelSize(), line2->font().pixelSize());
    setFittedText(line1, line1->text(), m_textPixels);
    setFittedText(line2, line2->text(), m_textPixels);
    m_prayer = makePictureLabel(
        this, "prayerName", {162, 10, 73, 24}, kTextPixels, kWhite, towardsWords);
    m_prayer->setContentsMargins(0, 0, 6, 0); // the first line's words end in no blank
    setFittedText(m_prayer, m_announcement.prayerName, m_textPixels);
    m_city
        = makePictureLabel(this, "cityName", {130, 36, 99, 24}, kTextPixels, kWhite, towardsWords);

    m_ok = new ShapeButton(QStringLiteral("موافق"), 16, this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setGeometry(9, 21, 94, 34);
    connect(m_ok, &QAbstractButton::clicked, this, [this] { close(); });

    m_band = new ScrollBand(athanSupplication(), kTextPixels, this);
    m_band->setObjectName(QStringLiteral("supplicationBand"));
    m_band->setGeometry(7, 77, 368, 34);
    m_band->hide();

    m_soundOff = new QLabel(this);
    m_soundOff->setObjectName(QStringLiteral("soundOffPicture"));
    m_soundOff->setGeometry(166, 120, 50, 50);
    m_soundOff->setAttribute(Qt::WA_TranslucentBackground);
    m_soundOff->setPixmap(picture(QStringLiteral("sound_off"), {50, 50}, devicePixelRatioF()));
    m_soundOff->hide();

    centreOnScreen(*this);
}

void AthanWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    guarded([this] { runShowSequence(); });
}

void AthanWindow::runShowSequence()
{
    m_soundOff->setVisible(m_announcement.soundOff);
    m_band->show();
    m_band->start();
    m_ok->setFace(m_announcement.face);
    setFittedText(m_city, m_announcement.cityName, m_textPixels);

    const bool takeFocus
        = StartAthan(m_context, m_announcement.prayerName.toStdString(), m_announcement.soundOff);
    // Whoever opened the window brings the application to the front once more after showing
    // it; the window rises above that (also where no window manager keeps it on top) and,
    // when the athan plays, takes the keyboard so that Enter closes it.
    QTimer::singleShot(0, this, [this, takeFocus] {
        raise();
        if (takeFocus) {
            activateWindow();
            setFocus(Qt::ActiveWindowFocusReason);
        }
    });
}

void AthanWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        close();
        return;
    }
    event->ignore();
}

void AthanWindow::closeEvent(QCloseEvent *event)
{
    // Released at once for every window lookup; destroyed when control returns to the event
    // loop. The athan plays on.
    setObjectName(QString());
    event->accept();
}

void AthanWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(
        rect(), picture(QStringLiteral("athan_background"), size(), devicePixelRatioF()));
}

} // namespace zelvan::ui
