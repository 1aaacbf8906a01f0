#include "core/program/program.h"

#include "core/athan/athan_playback.h"
#include "core/calendar/hijri.h"
#include "core/expected_sizes.h"
#include "core/files/file_names.h"
#include "core/options/options_loading.h"
#include "core/files/regular_file.h"
#include "core/program/day_loader.h"
#include "core/program/program_identity.h"
#include "core/program_end.h"
#include "core/scheduler/indicator.h"
#include "core/settings/atomic_file.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <exception>
#include <utility>
#include <vector>

namespace zelvan {

namespace {

constexpr const char *kStartupSound = "A_P.mp3";
constexpr int kStartupCountdownTicks = 6;
constexpr int kMinimizeBalloonSeconds = 10;

// The change of date failed again after its failure was reported: the next second tries
// again without a further report.
struct DayReloadStillFailing : std::exception {
    const char *what() const noexcept override { return "today's times still cannot be read"; }
};

int wholeDays(DateTime date)
{
    return static_cast<int>(date.date().value());
}

} // namespace

Program::Program(ProgramPorts ports, ProgramPaths paths)
    : m_ports(ports)
    , m_paths(std::move(paths))
    , m_settingsFile(settingsFilePath(m_paths.userFolder))
    , m_store(m_paths.programFolder, m_paths.userFolder, ports.windows)
    , m_scheduler(m_state,
          SchedulerPorts {
              ports.athanPlayer, ports.secondaryPlayer, ports.tray, ports.windows, ports.power},
          *this, m_paths.programFolder, m_settingsFile)
    , m_updateCheck(m_state, ports.windows, ports.shell, m_settingsFile)
{
    m_updateCheck.setSource(ports.updates);
    // Reminders share the athan player: its end notification is the athans' one.
    m_scheduler.setAthanPlayerEndHandler(athanEndHandler(ports.windows, ports.tray));
}

Program::~Program()
{
    m_store.CloseStore();
}

void Program::RunShowSequence()
{
    try {
        m_ports.windows.bringToFront();
    } catch (const std::exception &) {
        // Coming to the front is a courtesy; the window shows either way.
    }

    // Only this copy runs on the per-user folder now: what a killed write left there goes.
    removeStaleTemporaryFiles(
        m_paths.userFolder, {m_settingsFile.filename().string(), PrayerStore::kWorkingName});
    m_store.PrepareStore();

    const DateTime today = m_ports.clock.now().date();
    m_state.lastLoadedDate = wholeDays(today);
    m_ports.view.setTitle(MainWindowTitle());
    m_state.duaStayCount = 0;

    const SettingsStore settings(m_settingsFile);
    const StartupSettings startup = LoadAndRewriteSettings(settings, m_state.settings);
    if (!startup.error.empty())
        m_ports.windows.showErrorReport(startup.error);

    ShowDate(today);
    ShowHijri(today);
    m_ports.view.setCity(startup.cityName);

    m_state.clockCaption = StartUpClockCaption(startup.hoursCaption);
    m_state.clockMode = ClockModeOfCaption(m_state.clockCaption);
    m_ports.view.setClockToggleCaption(m_state.clockCaption);
    try {
        SettingsStore(m_settingsFile).WriteString(keys::HoursHr, m_state.clockCaption);
    } catch (const SettingsWriteError &e) {
        // The same file could not be written a moment ago: that was reported already. The
        // program still runs and announces with the mode in memory.
        if (startup.error.empty())
            m_ports.windows.showErrorReport(e.what());
    }

    m_store.SelectCity(startup.cityName);
    m_state.today = LoadTodayTimes(m_store, settings, today);
    m_store.CloseStore();
    m_running = true;

    RunIndicator();
    ShowTimes(BlankStyle::StartUp);
    m_state.quietMinuteCount = 0;
    StartupSound();
}

void Program::OnWindowActivated()
{
    RunIndicator();
}

bool Program::StartupCountdown()
{
    ++m_state.duaStayCount;
    return m_state.duaStayCount == kStartupCountdownTicks;
}

void Program::OnClockTick()
{
    // Never re-entered: a window opened by a second may run an event loop, and the seconds a
    // nested tick would process are the next tick's.
    if (!m_running || m_inTick)
        return;
    m_inTick = true;
    struct TickEnd {
        bool &inTick;
        ~TickEnd() { inTick = false; }
    } tickEnd {m_inTick};
    // Reports wait until every due second has been processed: an error report is modal,
    // and the timer keeps ticking under it.
    std::vector<std::string> reports;
    m_pacer.tick(m_ports.clock.now(), [&](DateTime second) {
        if (!m_running)
            return;
        try {
            m_scheduler.ProcessSecond(second);
        } catch (const ProgramEndRequested &) {
            throw;
        } catch (const DayReloadStillFailing &) {
            // Reported at its first failure; this second simply tries again.
        } catch (const std::exception &e) {
            reports.emplace_back(e.what());
        }
    });
    m_inTick = false;
    for (const std::string &report : reports)
        m_ports.windows.showErrorReport(report);
}

void Program::ToggleClockMode()
{
    m_state.clockCaption = ToggledClockCaption(m_state.clockCaption);
    m_state.clockMode = ClockModeOfCaption(m_state.clockCaption);
    m_ports.view.setClockToggleCaption(m_state.clockCaption);
    ShowTimes(BlankStyle::StartUp);
    SettingsStore(m_settingsFile).WriteString(keys::HoursHr, m_state.clockCaption);
}

void Program::MinimizeToTray()
{
    const std::string summary = IndicatorSummary();
    m_ports.tray.setToolTip(summary);
    m_ports.tray.showBalloon(summary, BalloonIcon::None, kMinimizeBalloonSeconds);
    m_state.balloonCountdown = 0;
    m_state.balloonArmed = true;
}

std::string Program::IndicatorSummary() const
{
    return zelvan::IndicatorSummary(m_state);
}

void Program::RunStoreDialog(const std::function<void()> &showDialog)
{
    try {
        m_store.OpenStore();
    } catch (const StoreError &) {
        m_store.ReinstallNotice();
    }
    try {
        showDialog();
    } catch (const ProgramEndRequested &) {
        m_store.CloseStore();
        throw;
    } catch (const std::exception &) {
        // A dialog that fails while it is built, shown or released leaves the program as it
        // was; the store is closed all the same.
    }
    m_store.CloseStore();
}

void Program::Exit()
{
    m_state.exitConfirmed = true;
    m_running = false;
    m_store.CloseStore();
}

std::string Program::CurrentTableName() const
{
    return m_store.tableName();
}

void Program::RefreshHijriDate()
{
    ShowHijri(m_ports.clock.now().date());
}

void Program::ReloadTodayTimes()
{
    const DateTime today = m_ports.clock.now().date();
    m_state.today = LoadTodayTimes(m_store, SettingsStore(m_settingsFile), today);
}

void Program::RedrawDayTimes()
{
    ShowTimes(BlankStyle::StartUp);
}

void Program::RefreshIndicator()
{
    RunIndicator();
}

void Program::ShowCity(const std::string &name)
{
    m_ports.view.setCity(name);
}

OptionsForm Program::LoadOptions() const
{
    return LoadOptionsForm(SettingsStore(m_settingsFile), m_state.settings);
}

OptionsOutcome Program::ApplyOptions(const OptionsForm &form)
{
    SettingsStore settings(m_settingsFile);
    OptionsTarget target {
        .settings = settings,
        .state = m_state,
        .windows = m_ports.windows,
        .power = m_ports.power,
        .refreshHijriDate = [this] { RefreshHijriDate(); },
        .reloadTodayTimes = [this] { ReloadTodayTimes(); },
        .redrawDayTimes = [this] { RedrawDayTimes(); },
        .refreshIndicator = [this] { RefreshIndicator(); },
    };
    return ApplyOptionsForm(form, target);
}

void Program::ReloadDay(DateTime now)
{
    const DateTime today = now.date();
    ShowHijri(today);
    try {
        try {
            m_store.OpenStore();
        } catch (const StoreError &) {
            // Reading the row opens the connection again.
        }
        m_state.today = LoadTodayTimes(m_store, SettingsStore(m_settingsFile), today);
    } catch (const ProgramEndRequested &) {
        throw;
    } catch (const std::exception &) {
        // Closed so that the next second opens the working copy afresh.
        CloseStoreUnlessInUse();
        if (m_dayReloadFailureReported)
            throw DayReloadStillFailing();
        m_dayReloadFailureReported = true;
        throw;
    }
    m_dayReloadFailureReported = false;
    CloseStoreUnlessInUse();
    ShowDate(today);
    ShowTimes(BlankStyle::DateChange);
    m_state.lastLoadedDate = wholeDays(today);
}

void Program::RunIndicator()
{
    try {
        ComputeIndicator(m_state, m_ports.clock.now());
        m_ports.view.setIndicator(m_state.elapsedCaption, m_state.elapsedWording,
            m_state.remainingCaption, m_state.remainingWording);
        // The desktop's tray sends no pointer-movement event, so the tooltip follows the
        // indicator at once instead of at the next movement over the icon.
        m_ports.tray.setToolTip(IndicatorSummary());
    } catch (const std::exception &) {
        // The labels keep their last texts, at most a minute old.
    }
}

void Program::EnableUpdateTimer()
{
    if (m_startUpdateTimer)
        m_startUpdateTimer();
}

bool Program::UpdateTimerTick()
{
    if (!m_running)
        return false;
    return m_updateCheck.RunRequested();
}

void Program::ShowHijri(DateTime today)
{
    if (const auto hijri = ShowHijriDate(today, m_state.settings.Hijri_Def))
        m_ports.view.setHijriDate(hijri->label, hijri->monthPicture);
}

void Program::ShowDate(DateTime today)
{
    m_ports.view.setDate(today.format("yyyy/mm/dd"), today.weekday());
}

void Program::ShowTimes(BlankStyle style)
{
    m_ports.view.setDayTimes(DayTimesTexts(m_state.today, m_state.clockMode, style));
}

void Program::CloseStoreUnlessInUse()
{
    const Windows &windows = m_ports.windows;
    if (!windows.exists(WindowKind::Timetable) && !windows.exists(WindowKind::Options)
        && !windows.exists(WindowKind::CityMap))
        m_store.CloseStore();
}

void Program::StartupSound()
{
    try {
        const auto file = findFile(kStartupSound, m_paths.programFolder);
        if (!file)
            return;
        const auto size = readableFileSize(*file);
        if (!size || size != expectedSize(kStartupSound))
            return;
        PlayAthanRecording(
            m_ports.athanPlayer, kStartupSound, athanEndHandler(m_ports.windows, m_ports.tray));
    } catch (const std::exception &) {
        m_ports.athanPlayer.close();
    }
}

} // namespace zelvan
