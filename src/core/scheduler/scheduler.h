#pragma once

// The one-second scheduler: athans, reminders before and after them, the balloon countdown,
// the minute mark, the change of date, the scheduled shutdown, the daily alert message and
// the timing of the du'a pop-ups. It is plain logic over the program's state and ports; the
// program object calls ProcessSecond once for every wall-clock second.

#include "core/calendar/date_time.h"
#include "core/ports.h"
#include "core/program/program_state.h"

#include <filesystem>
#include <functional>

namespace zelvan {

class SettingsStore;

/// What the scheduler asks of the program object around it.
class SchedulerHost {
public:
    virtual ~SchedulerHost() = default;
    /// The change of date's reload: Hijri date, today's row with the summer shift (the store
    /// closed unless a timetable, options or city-map window is open), weekday picture, date
    /// text, the six times; sets state.lastLoadedDate. Throws when today's row cannot be read.
    virtual void ReloadDay(DateTime now) = 0;
    /// Runs the elapsed/remaining indicator (chec) and shows its texts.
    virtual void RunIndicator(DateTime now) = 0;
    /// Enables the update-check timer.
    virtual void EnableUpdateTimer() = 0;
};

struct SchedulerPorts {
    AudioPlayer &athanPlayer;
    AudioPlayer &secondaryPlayer;
    Tray &tray;
    Windows &windows;
    Power &power;
};

class Scheduler {
public:
    /// `programFolder` holds the sound files; `settingsFile` is the settings file (the
    /// scheduled shutdown clears its time there).
    Scheduler(ProgramState &state, SchedulerPorts ports, SchedulerHost &host,
        std::filesystem::path programFolder, std::filesystem::path settingsFile);

    /// One tick of the scheduler for the wall-clock second `now`, its steps in order.
    void ProcessSecond(DateTime now);

private:
    ProgramState &m_state;
    SchedulerPorts m_ports;
    SchedulerHost &m_host;
    std::filesystem::path m_programFolder;
    std::filesystem::path m_settingsFile;
};

/// Turns timer ticks into wall-clock seconds, each exactly once: a late tick yields the
/// seconds it missed (at most kMaxCatchUp); a longer gap (the computer slept) and a clock set
/// backwards start again from the current second.
class SecondPacer {
public:
    static constexpr int kMaxCatchUp = 5;
    /// Calls `process` for each second to handle at this tick, oldest first, with the
    /// date-time of that whole second.
    void tick(DateTime now, const std::function<void(DateTime)> &process);

private:
    long long m_lastSecond
        = -1; // whole seconds since the epoch of DateTime, -1 before the first tick
};

} // namespace zelvan
