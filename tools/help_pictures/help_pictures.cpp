// Draws the program's windows into the pictures the help pages show. Most pictures are a
// window built as the program builds it and drawn offscreen. The windows that need a running
// program with its database and settings (the options, the timetables, the printed page, the
// map, the du'a window) are taken from the screenshots of the real program in
// docs/screenshots; when a screenshot is missing, a card names the window and says what it
// shows, so that the pages and the portable copy stay whole.
//
// Usage: zelvan_help_pictures OUTPUT_FOLDER [SCREENSHOTS_FOLDER]
#include "core/athan/athan_playback.h"
#include "core/calendar/hijri.h"
#include "core/ports.h"
#include "platform/desktop_shell.h"
#include "ui/about_window.h"
#include "ui/cannot_shut_down_notice.h"
#include "ui/exit_confirmation.h"
#include "ui/interface_font.h"
#include "ui/main_window.h"
#include "ui/main_window_view.h"
#include "ui/muezzin_window.h"
#include "ui/notice_window.h"
#include "ui/pictures.h"
#include "ui/qt_tray.h"
#include "ui/qt_windows.h"
#include "ui/update_notice_window.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

using namespace zelvan;

// A player that plays nothing: the pictures are silent.
class SilentPlayer final : public AudioPlayer {
public:
    void close() override { }
    bool setFile(const std::string &) override { return false; }
    bool open() override { return false; }
    bool play(EndHandler) override { return false; }
    bool stop() override { return false; }
    bool isOpen() const override { return false; }
};

const ui::ButtonFace kFace {QStringLiteral("button_small")};

// A sample day in Benghazi, in the 12-hour form.
void fillMainWindow(ui::MainWindow &window)
{
    ui::MainWindowView view(window);
    view.setCity("بنغازي");
    view.setDate("2026/03/10", 3);
    const DateTime day = DateTime::fromCivil({2026, 3, 10, 0, 0, 0, 0});
    if (const auto hijri = ShowHijriDate(day, 0))
        view.setHijriDate(hijri->label, hijri->monthPicture);
    DayTimeTexts times;
    const char *clock[6] = {"05:19", "06:41", "12:39", "04:01", "06:37", "07:52"};
    const char *letters[6] = {"ص", "ص", "م", "م", "م", "م"};
    for (int i = 0; i < 6; ++i) {
        times.times[i] = clock[i];
        times.letters[i] = letters[i];
    }
    view.setDayTimes(times);
    view.setClockToggleCaption("24");
    view.setIndicator(
        "مضى على أذان الظهر", "ساعة و 12 دقيقة", "بقي على أذان العصر", "ساعة و 10 دقائق");
}

QImage grabWindow(QWidget &window)
{
    window.ensurePolished();
    window.adjustSize();
    return window.grab().toImage();
}

// A card in the size of the window it stands for, naming it and saying what it shows.
QImage placeholder(QSize size, const QString &title, const QString &text)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xfd, 0xf9, 0xef));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(ui::kInterfaceGreen, 3));
    painter.drawRect(QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.setFont(ui::interfaceFont(26));
    const QRect inner = image.rect().adjusted(30, 30, -30, -30);
    painter.drawText(inner.adjusted(0, 0, 0, -inner.height() / 2),
        Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, title);
    painter.setPen(Qt::black);
    QFont font = ui::interfaceFont(17);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(inner.adjusted(0, inner.height() / 2 + 12, 0, 0),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    return image;
}

struct Shot {
    const char *file;
    std::function<QImage()> take; // empty: the screenshot, or else the card
    QSize size;
    QString title;
    QString text;
    const char *screenshot = nullptr; // its name in the screenshots folder
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    if (argc < 2) {
        QTextStream(stderr) << "usage: zelvan_help_pictures OUTPUT_FOLDER [SCREENSHOTS_FOLDER]\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir screenshots(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    if (!out.exists() && !QDir().mkpath(out.path()))
        return 1;

    SilentPlayer player;
    ui::QtTray tray;
    platform::DesktopShell shell;
    ui::QtWindows windows(shell);
    AthanContext athan {player, tray, windows, QDir::currentPath().toStdString(),
        QDir::temp().filePath(QStringLiteral("zelvan-help-pictures.ini")).toStdString()};

    const std::vector<Shot> shots {
        {"P1.jpg",
            [] {
                ui::MainWindow window;
                window.shareButtonFace();
                fillMainWindow(window);
                return grabWindow(window);
            },
            {}, {}, {}},
        {"P2.jpg", [&tray] { return grabWindow(*tray.menu()); }, {}, {}, {}},
        // The city and the scrolling band appear once the window is shown and the athan starts:
        // the real program's screenshot shows them.
        {"P3.jpg", {}, {381, 320}, QStringLiteral("نافذة الأذان"),
            QStringLiteral("الصلاة التي حان وقتها والمدينة، ودعاء يمر على الشاشة"),
            "athan_window.png"},
        {"P4.jpg",
            [&athan] {
                ui::MuezzinChooser window(athan, kFace);
                return grabWindow(window);
            },
            {}, {}, {}},
        {"P5.jpg", {}, {601, 525}, QStringLiteral("نافذة الخيارات"),
            QStringLiteral("التنبيهات قبل الأذان وبعده، صوت الأذان، رسالة التنبيه، الأدعية، "
                           "رمضان، التاريخ الهجري، إيقاف الجهاز والتوقيت الصيفي"),
            "options_dialog.png"},
        {"P6.jpg", {}, {640, 480}, QStringLiteral("مواقيت الشهر"),
            QStringLiteral("جدول مواقيت الصلاة لشهر تختاره، لمدينتك"), "timetable_month.png"},
        {"P7.jpg", {}, {640, 480}, QStringLiteral("مواقيت شهر رمضان"),
            QStringLiteral("جدول الإمساك والإفطار لأيام رمضان الثلاثين"), "timetable_ramadan.png"},
        {"P8.jpg", {}, {595, 420}, QStringLiteral("الجدول المطبوع"),
            QStringLiteral("معاينة الجدول قبل طباعته، ملوناً أو بالأبيض والأسود"),
            "timetable_report_month_coloured.png"},
        {"P9.jpg", {}, {600, 450}, QStringLiteral("خريطة المدن"),
            QStringLiteral("اختر مدينتك من بين 26 مدينة ليبية بالنقر عليها في الخريطة"),
            "city_map.png"},
        {"P10.jpg", {}, {420, 240}, QStringLiteral("نافذة الأدعية والأذكار"),
            QStringLiteral("دعاء أو ذكر يظهر على جانب الشاشة كل مدة تختارها"),
            "dua_window_quran.png"},
        {"P11.jpg",
            [] {
                ui::ExitConfirmation window;
                return grabWindow(window);
            },
            {}, {}, {}},
        {"P12.jpg",
            [] {
                ui::UpdateNoticeWindow window(
                    {"3.4", "صدر إصدار جديد من البرنامج فيه مواقيت محدثة وتحسينات في التنبيهات",
                        "https://example.org", "0"},
                    kFace, {});
                return grabWindow(window);
            },
            {}, {}, {}},
        {"P13.jpg",
            [&shell] {
                const auto about = ui::makeAboutWindow(kFace, shell, {});
                return grabWindow(*about);
            },
            {}, {}, {}},
        {"P14.jpg",
            [&shell] {
                ui::CannotShutDownNotice window(CannotShutDownForm::Design, shell);
                return grabWindow(window);
            },
            {}, {}, {}},
        {"P15.jpg",
            [] {
                const auto notice
                    = ui::makeNotice(QStringLiteral("توجد نسخة من البرنامج تعمل حالياً"), QString());
                return grabWindow(*notice);
            },
            {}, {}, {}},
    };

    int failures = 0;
    for (const Shot &shot : shots) {
        QImage image;
        if (shot.take)
            image = shot.take();
        else if (shot.screenshot && screenshots.exists(QString::fromLatin1(shot.screenshot)))
            image = QImage(screenshots.filePath(QString::fromLatin1(shot.screenshot)));
        else
            image = placeholder(shot.size, shot.title, shot.text);
        const QString path = out.filePath(QString::fromLatin1(shot.file));
        if (image.isNull() || !image.save(path, "JPG", 92)) {
            QTextStream(stderr) << "could not draw " << path << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
