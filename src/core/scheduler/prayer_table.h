#pragma once

// The five announced prayers in the order the scheduler tests them, with where their time,
// reminder offsets and after-reminder phrase are kept and the names they are given.

#include "core/program/program_state.h"

#include <array>
#include <string>

namespace zelvan {

struct PrayerEntry {
    const char *athanName; // the athan window's prayer name
    const char *spacedName; // the passed name of an after reminder, one blank each side
    DateTime TodayTimes::*time;
    double LiveSettings::*before;
    double LiveSettings::*after;
    std::string LiveSettings::*phrase;
};

inline constexpr std::array<PrayerEntry, 5> kPrayers {{
    {"الفجر", " الفجر ", &TodayTimes::Fajer, &LiveSettings::AdnTmBF, &LiveSettings::AdnTmAF,
        &LiveSettings::AfterPhraseF},
    {"الظهر", " الظهر ", &TodayTimes::Dahor, &LiveSettings::AdnTmBD, &LiveSettings::AdnTmAD,
        &LiveSettings::AfterPhraseD},
    {"العصر", " العصر ", &TodayTimes::Aser, &LiveSettings::AdnTmBA, &LiveSettings::AdnTmAA,
        &LiveSettings::AfterPhraseA},
    {"المغرب", " المغرب ", &TodayTimes::Makrib, &LiveSettings::AdnTmBM, &LiveSettings::AdnTmAM,
        &LiveSettings::AfterPhraseM},
    {"العشاء", " العشاء ", &TodayTimes::Esha, &LiveSettings::AdnTmBE, &LiveSettings::AdnTmAE,
        &LiveSettings::AfterPhraseE},
}};

/// Added to a prayer's time before a reminder's clock text is taken (1.728 seconds), so that
/// reminders fall at second 01 and never in the same tick as an athan.
inline constexpr double kReminderNudge = 0.00002;

} // namespace zelvan
