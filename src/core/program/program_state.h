#pragma once

// What the running program keeps for the whole run besides its ports: today's times, the
// live settings, the indicator's outputs and every counter and flag of the scheduler. The
// program object owns one; the scheduler and the indicator read and write it.

#include "core/calendar/clock_display.h"
#include "core/calendar/date_time.h"
#include "core/calendar/durations.h"
#include "core/settings/live_settings.h"
#include "core/store/day_row.h"

#include <cstdint>
#include <string>

namespace zelvan {

struct ProgramState {
    LiveSettings settings;
    TodayTimes today {};
    /// The date (whole days) today's times were loaded for; 0 before the first load.
    int lastLoadedDate = 0;
    ClockMode clockMode = ClockMode::TwelveHour;
    std::string clockCaption = "24";

    // The indicator's outputs (the four label captions, the wordings, the next prayer).
    std::string elapsedCaption, elapsedWording, remainingCaption, remainingWording;
    DurationWordings wordings;
    std::string nextPrayerName;

    // Scheduler counters and flags, all zero at start.
    std::uint8_t quietMinuteCount = 0;
    std::uint8_t balloonCountdown = 0;
    bool balloonArmed = false;
    std::string passedPrayerName;
    bool desktopRequest = false, mobileRequest = false;
    bool desktopDone = false, mobileDone = false;

    // The user confirmed the exit: the program is on its way out.
    bool exitConfirmed = false;

    // Du'a timing.
    bool duaShown = false;
    int duaStayCount = 0;
    int duaIntervalCount = 0;
    bool duaPinned = false;
};

} // namespace zelvan
