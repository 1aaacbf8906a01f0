// The floor for the program's start-up, memory and idle wake-ups: a bare Qt window of the main
// window's size with a tray icon and a media player (QMediaPlayer with a QAudioOutput), built
// as the program builds them. With --arabic it also holds one label of Arabic text, so that
// the fonts and the text shaping are loaded as in the program.
//
// Like the program, closing the window (or clicking in it) hides it and keeps the tray icon;
// with --hide-after MS it hides itself that many milliseconds after the start, as the program
// goes to the tray by itself.
#include <QApplication>
#include <QAudioOutput>
#include <QLabel>
#include <QMediaPlayer>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

class BareWindow final : public QWidget {
protected:
    void mousePressEvent(QMouseEvent *) override { hide(); }
};

} // namespace

int main(int argc, char **argv)
{
    bool arabic = false;
    int hideAfterMs = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--arabic") == 0)
            arabic = true;
        else if (std::strcmp(argv[i], "--hide-after") == 0 && i + 1 < argc)
            hideAfterMs = std::atoi(argv[++i]);
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    BareWindow window;
    window.setWindowRole(QStringLiteral("bareWindow"));
    window.resize(670, 485);
    if (arabic) {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        auto *label = new QLabel(QStringLiteral("مواقيت الصلاة"), &window);
        label->setGeometry(200, 200, 270, 40);
    }

    QPixmap face(22, 22);
    face.fill(Qt::darkGreen);
    QSystemTrayIcon tray {QIcon(face)};
    tray.show();

    QAudioOutput output;
    QMediaPlayer player;
    player.setAudioOutput(&output);

    window.show();
    if (hideAfterMs >= 0)
        QTimer::singleShot(hideAfterMs, &window, &QWidget::hide);
    return QApplication::exec();
}
