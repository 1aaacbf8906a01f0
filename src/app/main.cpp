// The program entry: the one place that knows which implementation of each port the program
// runs with. It refuses a second copy and a screen that is not at 96 dots per inch, shows the
// splash while the main window is built, builds the program with its ports, runs the main
// window's show sequence and then the event loop.
#include "core/files/program_folder.h"
#include "core/program/program.h"
#include "core/program_end.h"
#include "core/store/prayer_store.h"
#include "platform/desktop_shell.h"
#include "platform/display_platform.h"
#include "platform/logind_power.h"
#include "platform/paths.h"
#include "platform/qt_audio_player.h"
#include "platform/qt_update_source.h"
#include "platform/single_instance.h"
#include "platform/start_up.h"
#include "platform/system_clock.h"
#include "ui/application_title.h"
#include "ui/athan_wiring.h"
#include "ui/city_map_window.h"
#include "ui/dua_window.h"
#include "ui/companions_wiring.h"
#include "ui/exit_confirmation.h"
#include "ui/handler_guard.h"
#include "ui/main_timers.h"
#include "ui/main_window.h"
#include "ui/main_window_view.h"
#include "ui/notice_window.h"
#include "ui/options_dialog.h"
#include "ui/pictures.h"
#include "ui/qt_tray.h"
#include "ui/qt_windows.h"
#include "ui/shape_button.h"
#include "ui/timetable_window.h"
#include "ui/window_commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace zelvan;

const QString kAlreadyRunning = QStringLiteral("توجد نسخة من البرنامج تعمل حالياً");
// Two carriage returns between the two pieces, each piece with its blanks.
const QString kSmallFontsMessage = QStringLiteral(" اضبط الشاشة على حجم خط صغير ")
    + QStringLiteral("\r\r") + QStringLiteral(" ثم أعد تشغيل البرنامج ");

/// The logical resolution the windows were drawn for.
constexpr qreal kDesignDotsPerInch = 96.0;

bool screenIsAtDesignResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && qFuzzyCompare(screen->logicalDotsPerInch(), kDesignDotsPerInch);
}

void showSmallFontsMessage()
{
    // The message box breaks lines at line feeds: each carriage return becomes one.
    QString text = kSmallFontsMessage;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

void bringForward(QWidget &window)
{
    if (window.isMinimized() || !window.isVisible())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

// Neither beside the executable nor in ../share/zelvan: the installation is broken.
void reportMissingProgramFolder()
{
    std::fprintf(stderr, "zelvan: %s\n",
        programFolderMissingText(QCoreApplication::applicationDirPath().toStdString()).c_str());
    ui::ShowNotice(QString::fromUtf8(PrayerStore::kReinstallLine1),
        QString::fromUtf8(PrayerStore::kReinstallLine2));
}

} // namespace

// Everything after the application object; a failure here that no handler catches (the main
// window or the exit confirmation cannot be built) reaches main().
int runProgram(const std::filesystem::path &programFolder);

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    if (const auto answer = platform::commandLineAnswer(arguments)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    platform::installMessageHandler();
    // In a Wayland session the windows run through XWayland, unless the user chose a platform.
    platform::choosePlatformBeforeStart(argc, argv);
    if (!platform::displayNamed(platform::qtPlatformName(arguments),
            qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n", platform::kNoDisplayMessage);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setApplicationName(QString::fromUtf8(ui::kApplicationTitle));
    QApplication::setDesktopFileName(QStringLiteral("zelvan"));
    QApplication::setWindowIcon(ui::programIcon());
    // Bare file names ("Adan1.mp3", "Help/ReadMe.htm") resolve in the program folder.
    const std::optional<std::filesystem::path> foundProgramFolder = platform::programFolder();
    if (!foundProgramFolder) {
        reportMissingProgramFolder();
        return 1;
    }
    const std::filesystem::path programFolder = *foundProgramFolder;
    QDir::setCurrent(QString::fromStdString(programFolder.string()));

    try {
        return runProgram(programFolder);
    } catch (const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        std::fprintf(stderr, "zelvan: %s\n", qPrintable(text));
        ui::showErrorReport(text);
    } catch (...) {
        std::fputs("zelvan: cannot start\n", stderr);
        ui::showErrorReport(QStringLiteral("Unknown error"));
    }
    return 1;
}

int runProgram(const std::filesystem::path &programFolder)
{
    const std::filesystem::path userFolder = platform::userFolder();
    // A folder that cannot be made is reported where the store is prepared.
    std::error_code folderError;
    std::filesystem::create_directories(userFolder, folderError);

    // One running copy per per-user folder: a second start asks the running copy to come
    // forward, or tells the user once that copy has shown its exit confirmation.
    platform::SingleInstance instance(ui::kApplicationTitle, userFolder);
    if (!instance.tryBecomePrimary()) {
        const auto answer = instance.askPrimary(
            std::string(platform::kShowRequest), platform::kAskPrimaryTimeoutMs);
        if (platform::secondStartShowsNotice(answer))
            ui::ShowNotice(kAlreadyRunning, QString());
        return 0;
    }

    if (!screenIsAtDesignResolution()) {
        showSmallFontsMessage();
        return 0;
    }

    // The splash stays on screen while the windows are built.
    auto splash = std::make_unique<ui::NoticeWindow>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    ui::MainWindow window;
    // Built hidden; from its first showing on, a second start is told so.
    ui::ExitConfirmation exitConfirmation;
    instance.setRequestHandler([&window, &exitConfirmation](const std::string &request) {
        std::string answer = platform::answerRequest(
            request, exitConfirmation.hasBeenShown(), [&window] { bringForward(window); });
        // Without a tray the window is only in the taskbar: a second start always brings it
        // forward, beside its notice.
        if (answer == platform::kNoticeAnswer && !ui::QtTray::hostAvailable())
            bringForward(window);
        return answer;
    });

    window.shareButtonFace();
    splash->repaint();
    splash.reset();

    platform::SystemClock clock;
    platform::QtAudioPlayer athanPlayer;
    platform::QtAudioPlayer secondaryPlayer;
    ui::QtTray tray;
    platform::DesktopShell shell;
    ui::QtWindows windows(shell);
    platform::LogindPower power;
    ui::MainWindowView view(window);
    platform::QtUpdateSource updateSource(QUrl(QStringLiteral(ZELVAN_UPDATE_URL)));

    Program program(
        ProgramPorts {
            .clock = clock,
            .athanPlayer = athanPlayer,
            .secondaryPlayer = secondaryPlayer,
            .tray = tray,
            .windows = windows,
            .power = power,
            .shell = shell,
            .view = view,
            .updates = &updateSource,
        },
        ProgramPaths {.programFolder = programFolder, .userFolder = userFolder});

    ui::MainTimers timers({
        .second = [&program] { program.OnClockTick(); },
        .countdownTick = [&program] { return program.StartupCountdown(); },
        .countdownDone = [&window] { window.minimizeToTray(); },
        .updateCheck = [&program] { return program.UpdateTimerTick(); },
    });
    program.setUpdateTimerStarter([&timers] { timers.restartStartupTimer(); });

    // The buttons, the tray menu, hiding in the tray and the confirmed exit.
    ui::ProgramCommands programCommands = ui::programCommands(program);
    programCommands.exit = [&program, &timers] {
        timers.stopScheduler();
        program.Exit();
    };
    ui::WindowCommands commands(window, tray, exitConfirmation, windows, programCommands);

    // The athan windows, the muezzin chooser and the tray's stop item.
    AthanContext athan {athanPlayer, tray, windows, programFolder, program.settingsFile()};
    ui::wireAthan(athan, windows, commands, window,
        [&program] { return program.state().settings.AdanOff != 0; });
    // The options dialog.
    ui::wireOptions(program, commands);

    // The city map, behind "المدينـــة" and the tray item "المدينة  ...".
    commands.setDialog(ui::WindowCommands::Dialog::CityMap,
        [&program](const ui::ButtonFace &face) { ui::openCityMap(program, face); });

    // The month and Ramadan timetables.
    ui::wireTimetables(commands, ui::timetableSources(program, clock, window));
    // The du'a pop-ups the scheduler opens.
    windows.setDuaWindowFactory([&program] { return new ui::DuaWindow(program); });

    // The update notices, the about window, the help pages and the portable copy.
    ui::wireCompanions(program, windows, commands, shell, [&window] { window.minimizeToTray(); });

    QObject::connect(window.clockToggle(), &QAbstractButton::clicked, &window,
        [&program] { ui::guarded([&program] { program.ToggleClockMode(); }); });

    // The show sequence runs once the event loop has shown the window; the timers start, and
    // activating the window refreshes the indicator, only when it has run to its end.
    window.show();
    QTimer::singleShot(0, &window, [&program, &timers, &window] {
        bool shown = false;
        ui::guarded([&program, &shown] {
            try {
                program.RunShowSequence();
                shown = true;
            } catch (const ProgramEndRequested &) {
                // The reinstall notice has been shown: the program ends.
                QCoreApplication::exit(0);
            }
        });
        if (!shown)
            return;
        timers.start();
        window.setActivateHandler(
            [&program] { ui::guarded([&program] { program.OnWindowActivated(); }); });
    });

    const int result = QApplication::exec();
    timers.stopScheduler();
    return result;
}
