#include "ui/notice_window.h"
#include "ui/window_placement.h"

#include "ui/about_addresses.h"
#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/shape_button.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace zelvan::ui {

namespace {

const QString kOk = QStringLiteral("موافق");
const QString kHelp = QStringLiteral("مسـاعـدة");
const QString kDesignLine1 = QStringLiteral("توجد نسخة من البرنامج تعمل حالياً");
constexpr int kLinePixelHeight = 16;

// A hot area without text over a line of the picture; the cursor is a hand.
class HotArea final : public QAbstractButton {
public:
    explicit HotArea(QWidget *parent)
        : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override { }
};

ShapeButton *makeButton(QWidget *parent, const char *name, const QRect &geometry,
    const QString &caption, int pixelHeight)
{
    auto *button = new ShapeButton(caption, pixelHeight, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFace({QStringLiteral("button_small")});
    return button;
}

} // namespace

QPixmap aboutPictureWithAddresses(QSize size, qreal devicePixelRatio)
{
    // Shown once (the splash) or now and then (the about window): not kept in the cache. At
    // the picture's own size the whole face was drawn at build time.
    QPixmap pixmap
        = picture(QStringLiteral("about_face"), size, devicePixelRatio, PictureCaching::Uncached);
    if (!pixmap.isNull())
        return pixmap;
    pixmap = picture(QStringLiteral("about"), size, devicePixelRatio, PictureCaching::Uncached);
    if (pixmap.isNull())
        return pixmap;
    // Written in pixels, scaled as at build time, so that every size gets the same lettering.
    const qreal ratio = pixmap.devicePixelRatio();
    pixmap.setDevicePixelRatio(1.0);
    {
        QPainter painter(&pixmap);
        painter.scale(qreal(pixmap.width()) / NoticeWindow::kDesignSize.width(),
            qreal(pixmap.height()) / NoticeWindow::kDesignSize.height());
        writeAboutAddresses(painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

NoticeWindow::NoticeWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowRole(QStringLiteral("TForm7"));
    setWindowIcon(programIcon());
    setFixedSize(kDesignSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xfb, 0xf7, 0xe9));
    setPalette(palette);

    // The message face, under the panel.
    m_firstLine = makePictureLabel(
        this, "firstLine", QRect(20, 14, 180, 23), kLinePixelHeight, Qt::black, Qt::AlignCenter);
    setFittedText(m_firstLine, kDesignLine1, kLinePixelHeight);
    m_secondLine = makePictureLabel(
        this, "secondLine", QRect(24, 38, 177, 23), kLinePixelHeight, Qt::black, Qt::AlignCenter);
    m_messageOk = makeButton(this, "messageOkButton", QRect(68, 79, 81, 35), kOk, 13);

    // The picture face.
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("picturePanel"));
    m_panel->setGeometry(QRect(QPoint(0, 0), kDesignSize));
    auto *image = new QLabel(m_panel);
    image->setObjectName(QStringLiteral("aboutPicture"));
    // Drawn at the panel's size: no scaled copy.
    image->setGeometry(m_panel->rect());
    image->setPixmap(aboutPictureWithAddresses(kDesignSize, devicePixelRatioF()));

    m_webArea = new HotArea(m_panel);
    m_webArea->setObjectName(QStringLiteral("webAddressArea"));
    m_webArea->setGeometry(203, 218, 170, 19);
    m_emailArea = new HotArea(m_panel);
    m_emailArea->setObjectName(QStringLiteral("emailArea"));
    m_emailArea->setGeometry(184, 244, 207, 20);

    m_helpButton = makeButton(m_panel, "helpButton", QRect(68, 198, 94, 34), kHelp, 13);
    m_helpButton->hide();
    m_pictureOk = makeButton(m_panel, "pictureOkButton", QRect(68, 238, 94, 34), kOk, 13);
    m_pictureOk->hide();

    connect(m_messageOk, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_pictureOk, &QAbstractButton::clicked, this, &QDialog::accept);

    centreOnScreen(*this);
}

void NoticeWindow::becomeNotice(
    const QString &line1, const QString &line2, int outerWidth, int lineWidth)
{
    setWindowFlags(
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setBlankTitle(*this);
    setWindowRole(QStringLiteral("TForm7"));

    QSize outer = kNoticeOuterSize;
    if (outerWidth > 0)
        outer.setWidth(outerWidth);
    const QSize client = outer - kDialogFrame;
    setFixedSize(client);
    if (outerWidth > 0) {
        // Lines of their own width are centred in the window: at their design places a wide
        // line would run past the window's right edge.
        const int left = (client.width() - lineWidth) / 2;
        m_firstLine->setGeometry(left, m_firstLine->y(), lineWidth, m_firstLine->height());
        m_secondLine->setGeometry(left, m_secondLine->y(), lineWidth, m_secondLine->height());
    }

    setFittedText(m_firstLine, line1, kLinePixelHeight);
    setFittedText(m_secondLine, line2, kLinePixelHeight);
    m_panel->hide();
    m_pictureOk->setVisible(true); // stays unseen inside the hidden panel
    centreOnScreen(*this);
}

std::unique_ptr<NoticeWindow> makeNotice(
    const QString &line1, const QString &line2, int outerWidth, int lineWidth)
{
    auto notice = std::make_unique<NoticeWindow>();
    notice->becomeNotice(line1, line2, outerWidth, lineWidth);
    return notice;
}

void ShowNotice(const QString &line1, const QString &line2, int outerWidth, int lineWidth)
{
    const std::unique_ptr<NoticeWindow> notice = makeNotice(line1, line2, outerWidth, lineWidth);
    notice->setModal(true);
    notice->exec();
}

} // namespace zelvan::ui
