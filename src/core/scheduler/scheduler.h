#pragma once

// The one-second scheduler: athans, reminders before and after them, the balloon countdown,
// the minute mark, the change of date, the scheduled shutdown, the daily alert message and
// the timing of the du'a pop-ups. It is plain logic over the program's state and ports; the
// program object calls ProcessSecond once for every wall-clock second.

#include "core/calendar/date_time.h"
#include "core/ports.h"
#include "core/program/program_state.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
    /// Runs the elapsed/remaining indicator and shows its texts. It reads the live clock, not
    /// the second being processed: the tick comes a little after its second, and the
    /// remaining time counts the minutes begun by then.
    virtual void RunIndicator() = 0;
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

/// The size a delivered file of that bare name must have, nothing when none is delivered.
using ExpectedSizeLookup = std::function<std::optional<std::uint64_t>(std::string_view)>;

class Scheduler {
public:
    /// Seconds between the shutdown balloon and the request to power off or hibernate. The
    /// seconds of the wait are processed as usual; the program keeps responding.
    static constexpr int kShutdownPauseSeconds = 3;

    /// `programFolder` holds the sound files; `settingsFile` is the settings file (the
    /// scheduled shutdown clears its time there). `expectedSizeOf` gives the size a
    /// reminder or tick sound must have to be played (the build's table by default).
    Scheduler(ProgramState &state, SchedulerPorts ports, SchedulerHost &host,
        std::filesystem::path programFolder, std::filesystem::path settingsFile,
        ExpectedSizeLookup expectedSizeOf = {});

    /// What the athan player reports when a reminder played on it ends (the program hands
    /// the handler that also serves the athans). Nothing is done by default.
    void setAthanPlayerEndHandler(AudioPlayer::EndHandler onEnd);

    /// One tick of the scheduler for the wall-clock second `now`, its steps in order.
    /// Failures of the change of date's reload, of clearing a one-time shutdown time in the
    /// settings file and of reading the shutdown kind as a number propagate and end the tick
    /// (the caller reports them); the steps that touch windows, sounds, balloons or the power
    /// facility ignore their own failures.
    void ProcessSecond(DateTime now);

    /// Plays a delivered sound on the secondary player when the file is there with its expected
    /// size: close, name the file, open, play. Nothing is reported, whatever fails.
    void PlayOnSecondaryPlayer(const char *fileName);

private:
    enum class PowerAction { PowerOff, Hibernate };
    struct PendingShutdown {
        PowerAction action;
        int secondsLeft;
    };

    void CountDuaStay();
    void CountBalloon();
    void CountDuaInterval();
    void ChangeOfDate(DateTime now);
    void MinuteMark();
    /// Runs a shutdown whose pause has ended; the second goes on after it.
    void RunPendingShutdown();
    /// True when the tick ends here (hibernation).
    bool ScheduledShutdown(const std::string &clock);
    void AlertMessage(const std::string &clock);
    void BeforeReminder(const std::string &clock);
    void AfterReminder(const std::string &clock);
    void Athans(const std::string &clock);

    void ClearOneTimeShutdown();
    void ArmBalloon();
    void PlayOnAthanPlayer(const char *fileName);
    bool SoundUsable(const char *fileName, std::string &found) const;

    ProgramState &m_state;
    SchedulerPorts m_ports;
    SchedulerHost &m_host;
    std::filesystem::path m_programFolder;
    std::filesystem::path m_settingsFile;
    ExpectedSizeLookup m_expectedSizeOf;
    AudioPlayer::EndHandler m_athanPlayerEnd;
    std::optional<PendingShutdown> m_pendingShutdown;
};

/// Turns timer ticks into wall-clock seconds, each exactly once: a late tick yields the
/// seconds it missed (at most kMaxCatchUp); a longer gap (the computer slept) starts again from
/// the current second. A clock stepped back by up to kMaxStepBack seconds waits until it passes
/// the last second processed; a larger step back starts again from the current second.
class SecondPacer {
public:
    static constexpr int kMaxCatchUp = 5;
    static constexpr int kMaxStepBack = 60;
    /// Calls `process` for each second to handle at this tick, oldest first, with the
    /// date-time of that whole second.
    void tick(DateTime now, const std::function<void(DateTime)> &process);

private:
    long long m_lastSecond
        = -1; // whole seconds since the epoch of DateTime, -1 before the first tick
};

} // namespace zelvan
