#pragma once

// The program object: one per run, built in main() with the ports, living until the
// process ends. It holds what the main window owns for the whole run (today's times,
// the live settings, the clock mode, the current city, every counter and flag of the
// scheduler) and runs the logic; the Qt windows only paint what it hands them and
// forward clicks, menu items and timer ticks to it.

#include "core/companions/dua_order.h"
#include "core/options/options_apply.h"
#include "core/companions/update_check.h"
#include "core/ports.h"
#include "core/program/program_state.h"
#include "core/scheduler/scheduler.h"
#include "core/store/prayer_store.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zelvan {

/// The ports the program reaches the desktop through.
struct ProgramPorts {
    Clock &clock;
    AudioPlayer &athanPlayer; // athans, reminders, the start-up sound
    AudioPlayer &secondaryPlayer; // the tick and du'a sounds
    Tray &tray;
    Windows &windows;
    Power &power;
    Shell &shell;
    MainView &view;
    UpdateSource *updates = nullptr; // the update documents; none: no update check
};

/// Where the program's files are.
struct ProgramPaths {
    std::filesystem::path programFolder; // the delivered files (the current directory)
    std::filesystem::path userFolder; // settings file and working database
};

class Program final : public SchedulerHost {
public:
    Program(ProgramPorts ports, ProgramPaths paths);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    /// The main window's show sequence, the steps that are not about the window itself:
    /// stale temporary files, store, settings, dates, city, clock mode, today's times,
    /// indicator, start-up sound.
    /// Throws ProgramEndRequested (after the reinstall notice) when the store is unusable;
    /// any other exception stops the sequence and goes to the error report. A settings file
    /// that cannot be read or written is reported through Windows::showErrorReport and the
    /// sequence goes on with the settings in memory. When it returns normally the caller
    /// starts the one-second and start-up timers.
    void RunShowSequence();

    /// The window became active: refresh the indicator (failures ignored).
    void OnWindowActivated();

    /// One tick of the start-up timer; true on the sixth, when the window goes to the tray
    /// (the caller minimizes the application, which runs MinimizeToTray, and stops the timer).
    bool StartupCountdown();

    /// A tick of the one-second timer: processes every whole wall-clock second since the
    /// last one processed, each exactly once (late ticks catch up at most 5 seconds). A second
    /// that fails is reported through Windows::showErrorReport once every due second has run;
    /// a change of date that keeps failing is reported once and then retried silently each
    /// second until it works. Does nothing before RunShowSequence has finished or after Exit, and
    /// nothing when called again from inside a tick (an event loop a window runs).
    void OnClockTick();

    /// The clock toggle was pressed: the other clock mode, the times redrawn, `Hr` written
    /// (a failure to write it throws SettingsWriteError after the redraw).
    void ToggleClockMode();

    /// The window was minimized or closed into the tray: tooltip, balloon, countdown.
    void MinimizeToTray();

    /// The text of the tray tooltip and of the minimize balloon.
    std::string IndicatorSummary() const;

    /// Opens the store, runs a dialog, closes the store. When the store cannot be opened
    /// the reinstall notice shows and ProgramEndRequested is thrown; failures of the
    /// dialog itself are ignored.
    void RunStoreDialog(const std::function<void()> &showDialog);

    /// A tick of the start-up timer while the scheduler has asked for an update check: runs
    /// the requested check. True when a check was requested (the caller then stops the timer);
    /// false when the tick belongs to the start-up countdown.
    bool UpdateTimerTick();
    /// How the scheduler's request for an update check starts the start-up timer again.
    void setUpdateTimerStarter(std::function<void()> start)
    {
        m_startUpdateTimer = std::move(start);
    }
    /// The update check, for the notice's download button.
    UpdateCheck &updateCheck() { return m_updateCheck; }

    /// The confirmed exit: marks it in the state, stops the scheduler and closes the store.
    void Exit();

    /// The table name of the current city ("Benghazi", ...).
    std::string CurrentTableName() const;

    /// What the program keeps for the run, for the windows to read.
    const ProgramState &state() const { return m_state; }
    /// The prayer-time store, for the dialogs that read it.
    PrayerStore &store() { return m_store; }
    /// The in-memory settings, for the dialogs that change them.
    LiveSettings &liveSettings() { return m_state.settings; }

    // Refreshes for the dialogs that change the city, the settings or the summer window.
    /// The Hijri date for today and the in-memory correction.
    void RefreshHijriDate();
    /// Today's row of the current city with the summer shift, as the settings file holds the
    /// window now; the connection is left open, as LoadDayRow leaves it. Throws what
    /// PrayerStore::LoadDayRow throws; today's times stay then.
    void ReloadTodayTimes();
    /// The six times in the current clock mode (start-up blanks).
    void RedrawDayTimes();
    /// The elapsed/remaining texts and the tray tooltip (failures ignored).
    void RefreshIndicator();
    /// The city name under the title.
    void ShowCity(const std::string &name);
    /// The settings file.
    const std::filesystem::path &settingsFile() const { return m_settingsFile; }

    // The du'a window.
    /// What a new du'a window shows (NextDuaText: the stored number advances), with its sound
    /// played on the secondary player unless pop-ups are silent or the file is not usable.
    /// Throws SettingsWriteError when the next number cannot be stored.
    DuaChoice NextDua();
    /// The pin button: pinned becomes unpinned and the other way round. Returns the new state.
    bool ToggleDuaPinned();
    /// The du'a window closed or was sent out of sight: it is no longer pinned.
    void UnpinDua();
    /// What the options dialog shows when it opens: the settings file as it is now, with the
    /// Hijri correction and the athan-off flag from memory.
    OptionsForm LoadOptions() const;
    /// The options dialog's OK: writes and applies the form (see ApplyOptionsForm). Throws
    /// after the steps that took effect when a write or today's times fail.
    OptionsOutcome ApplyOptions(const OptionsForm &form);

private:
    // What the scheduler asks of the program.
    void ReloadDay(DateTime now) override;
    void RunIndicator() override;
    void EnableUpdateTimer() override;

    void ShowHijri(DateTime today);
    void ShowDate(DateTime today);
    void ShowTimes(BlankStyle style);
    void CloseStoreUnlessInUse();
    void StartupSound();

    ProgramPorts m_ports;
    ProgramPaths m_paths;
    std::filesystem::path m_settingsFile;
    ProgramState m_state;
    PrayerStore m_store;
    Scheduler m_scheduler;
    SecondPacer m_pacer;
    UpdateCheck m_updateCheck;
    std::function<void()> m_startUpdateTimer;
    bool m_running = false; // from the end of the show sequence to the exit
    bool m_inTick = false; // a clock tick is being processed
    bool m_dayReloadFailureReported = false; // the change of date keeps failing
};

} // namespace zelvan
