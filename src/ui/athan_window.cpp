#include "ui/athan_window.h"

#include "ui/handler_guard.h"
#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/scroll_band.h"
#include "ui/window_placement.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace zelvan::ui {

namespace {

constexpr int kTextPixels = 21; // the scrolling band, and the most for the fixed lines
constexpr int kSmallestLinePixels = 19;
// Where the fixed lines run: clear of the OK button on the left and of the picture's frame on
// the right; tall enough for the marks above and below the letters.
constexpr int kLineLeft = 110;
constexpr int kLineRight = 364;
constexpr int kLineTops[2] = {9, 37};
constexpr int kLineHeight = 30;
// The least room a line keeps for its name.
constexpr int kNameRoom = 70;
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

    // The two fixed lines run across the window from the picture's frame on the right to the
    // OK button on the left: the fixed words at their full width and the prayer or the city
    // after them, at the largest height (21 down to 19 pixels) at which the words leave room
    // for a name. A name too long for its room is drawn smaller, never larger.
    const QString words[2]
        = {QStringLiteral("حان الأن موعد أذان"), QStringLiteral("حسب توقيت مدينة ")};
    const auto advance = [](const QString &text, int pixels) {
        // Each phrase's words and its name stand a blank apart.
        const QString spaced = text.endsWith(QLatin1Char(' ')) ? text : text + QLatin1Char(' ');
        return QFontMetrics(interfaceFont(pixels)).horizontalAdvance(spaced);
    };
    m_textPixels = kSmallestLinePixels;
    for (int pixels = kTextPixels; pixels >= kSmallestLinePixels; --pixels) {
        if (std::max(advance(words[0], pixels), advance(words[1], pixels)) + kNameRoom
            <= kLineRight - kLineLeft) {
            m_textPixels = pixels;
            break;
        }
    }
    const char *wordNames[2] = {"prayerCaption", "cityCaption"};
    const char *nameNames[2] = {"prayerName", "cityName"};
    QLabel *names[2] = {};
    for (int i = 0; i < 2; ++i) {
        const int width = advance(words[i], m_textPixels);
        auto *fixed = makePictureLabel(this, wordNames[i],
            {kLineRight - width, kLineTops[i], width, kLineHeight}, m_textPixels, kWhite,
            Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
        fixed->setText(words[i]);
        names[i] = makePictureLabel(this, nameNames[i],
            {kLineLeft, kLineTops[i], kLineRight - width - kLineLeft, kLineHeight}, m_textPixels,
            kWhite, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    }
    m_prayer = names[0];
    m_city = names[1];
    setFittedText(m_prayer, m_announcement.prayerName, m_textPixels);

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
