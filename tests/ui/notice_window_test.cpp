// The notice and picture window: the splash in its design state, and the notice with its
// default and given widths.
#include "ui/notice_window.h"

#include "ui/about_addresses.h"
#include "ui/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

using ui::NoticeWindow;

TEST(NoticeWindow, DesignStateIsThePictureFace)
{
    NoticeWindow splash;
    EXPECT_EQ(splash.objectName(), "TForm7");
    EXPECT_EQ(splash.windowRole(), "TForm7");
    EXPECT_EQ(splash.size(), QSize(433, 305));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);

    splash.show();
    EXPECT_TRUE(splash.picturePanel()->isVisible());
    EXPECT_EQ(splash.picturePanel()->geometry(), QRect(0, 0, 433, 305));
    EXPECT_FALSE(splash.helpButton()->isVisible());
    EXPECT_FALSE(splash.pictureOkButton()->isVisible());
    EXPECT_EQ(splash.webAddressArea()->geometry(), QRect(203, 218, 170, 19));
    EXPECT_EQ(splash.emailArea()->geometry(), QRect(184, 244, 207, 20));
    EXPECT_EQ(splash.webAddressArea()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(splash.firstLine()->text(), "توجد نسخة من البرنامج تعمل حالياً");
}

// The splash's face, drawn at build time at ratios 1 and 2, is the about picture with the
// addresses the program would write on it; at other sizes the program writes them itself.
// The face is not kept in the picture cache once the window is gone.
TEST(NoticeWindow, SplashFaceIsDrawnAtBuildTimeAndNotCached)
{
    const auto drawnNow = [](QSize pixels) {
        QImage face = ui::drawPictureFromSvg(QStringLiteral("about"), pixels);
        QPainter painter(&face);
        painter.scale(qreal(pixels.width()) / 433, qreal(pixels.height()) / 305);
        ui::writeAboutAddresses(painter);
        painter.end();
        return face.convertToFormat(QImage::Format_RGB32);
    };
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        const QPixmap face = ui::aboutPictureWithAddresses(NoticeWindow::kDesignSize, ratio);
        EXPECT_EQ(face.devicePixelRatio(), ratio);
        EXPECT_EQ(face.toImage().convertToFormat(QImage::Format_RGB32),
            drawnNow(NoticeWindow::kDesignSize * ratio))
            << ratio;
    }

    qint64 shown = 0;
    {
        NoticeWindow splash;
        const auto *image = splash.findChild<QLabel *>(QStringLiteral("aboutPicture"));
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->hasScaledContents());
        shown = image->pixmap().cacheKey();
    }
    for (const char *name : {"about_face", "about"})
        EXPECT_NE(ui::picture(QString::fromLatin1(name)).cacheKey(), shown) << name;
}

struct NoticeCase {
    int outerWidth, lineWidth;
    QSize clientSize;
    QRect label1, label2;
};

TEST(NoticeWindow, NoticeShowsTheMessageFaceAtItsOuterSize)
{
    // The outer size counts a dialog frame of 6 x 29 around the client area.
    const NoticeCase cases[] = {
        {0, 0, {214, 140}, {20, 14, 180, 23}, {24, 38, 177, 23}},
        // Lines of a given width are centred in the window.
        {250, 230, {244, 140}, {7, 14, 230, 23}, {7, 38, 230, 23}},
    };
    for (const NoticeCase &c : cases) {
        const auto notice = ui::makeNotice(
            "تأكد من ضبط التاريخ", "مثلاً :  من شهر مارس إلى أكتوبر", c.outerWidth, c.lineWidth);
        notice->show();
        EXPECT_EQ(notice->size(), c.clientSize) << c.outerWidth;
        EXPECT_EQ(notice->firstLine()->geometry(), c.label1);
        EXPECT_EQ(notice->secondLine()->geometry(), c.label2);
        EXPECT_EQ(notice->firstLine()->text(), "تأكد من ضبط التاريخ");
        EXPECT_EQ(notice->secondLine()->text(), "مثلاً :  من شهر مارس إلى أكتوبر");
        EXPECT_FALSE(notice->picturePanel()->isVisible());
        EXPECT_TRUE(notice->messageOkButton()->isVisible());
        EXPECT_EQ(notice->messageOkButton()->text(), "موافق");
        EXPECT_EQ(notice->messageOkButton()->geometry(), QRect(68, 79, 81, 35));
        EXPECT_FALSE(notice->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(notice->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(notice->windowTitle().trimmed().isEmpty());
        EXPECT_EQ(notice->windowRole(), "TForm7");
    }
}

TEST(NoticeWindow, ShowNoticeIsModalAndReturnsWhenOkIsPressed)
{
    bool sawModal = false;
    QTimer::singleShot(0, [&sawModal] {
        auto *notice = qobject_cast<NoticeWindow *>(QApplication::activeModalWidget());
        if (!notice)
            return;
        sawModal = notice->isModal() && notice->firstLine()->text() == "سطر أول";
        notice->messageOkButton()->click();
    });
    ui::ShowNotice("سطر أول", "");
    EXPECT_TRUE(sawModal);
}

} // namespace
} // namespace zelvan::test
