// Loaded with LD_PRELOAD into a Qt Widgets program, unchanged: at the first paint of its main
// window (window role "TMnFrm", or "bareWindow" for the floor windows) it prints one line,
// "painted PEAK_RSS_KIB", and ends the process at once. The start-up benchmark uses it to time
// the programs exactly as they are built and started, splash, tray and one-copy check included.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

class FirstPaintProbe final : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QString role = static_cast<QWidget *>(watched)->window()->windowRole();
        if (role != QLatin1String("TMnFrm") && role != QLatin1String("bareWindow"))
            return false;
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("painted %ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        // Nothing after the first paint is measured: no clean-up is waited for.
        std::_Exit(0);
    }
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
