#pragma once

#include "core/settings/settings_store.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvan {

/// The wording of an after-athan offset as the reminder balloon shows it: two blanks, the text,
/// two blanks, cut to its first 15 characters.
std::string AfterPhrase(std::string_view text);

/// The settings the running program keeps in memory, filled at start-up by
/// LoadAndRewriteSettings and changed afterwards by the options dialog and the scheduled
/// shutdown. The initial values are those of a first start. Minute offsets are held as fractions
/// of a day (minutes / 1440).
struct LiveSettings {
    // Scheduled shutdown.
    std::string Only_This = "1";
    std::string Tim = "0";
    std::string Shut_Hiper = "0";
    // Du'a pop-ups. STYTim may be lowered below the file's value to suit Duration.
    std::int8_t STYTim = 15;
    std::int8_t Snd = 0;
    std::string Pos = "1";
    std::string VPos = "0";
    std::int16_t Duration = 120;
    // Athan, Hijri correction, mobile announcements.
    std::int8_t AdanOff = 0;
    std::int8_t Hijri_Def = 0;
    std::int8_t ID = 0;
    // Reminders before and after each athan.
    double AdnTmBF = 5.0 / 1440;
    double AdnTmBD = 5.0 / 1440;
    double AdnTmBA = 10.0 / 1440;
    double AdnTmBM = 5.0 / 1440;
    double AdnTmBE = 5.0 / 1440;
    double AdnTmAF = 20.0 / 1440;
    double AdnTmAD = 15.0 / 1440;
    double AdnTmAA = 15.0 / 1440;
    double AdnTmAM = 5.0 / 1440;
    double AdnTmAE = 15.0 / 1440;
    std::int8_t AdnKindBF = 0;
    std::int8_t AdnKindAF = 1;
    std::string AfterPhraseF = AfterPhrase(keys::AfterAdAnmF.defaultText);
    std::string AfterPhraseD = AfterPhrase(keys::AfterAdAnmD.defaultText);
    std::string AfterPhraseA = AfterPhrase(keys::AfterAdAnmA.defaultText);
    std::string AfterPhraseM = AfterPhrase(keys::AfterAdAnmM.defaultText);
    std::string AfterPhraseE = AfterPhrase(keys::AfterAdAnmE.defaultText);
    // Daily alert message.
    std::string Tm = "23:30:00";
    std::string Sub = std::string(keys::MessSub.defaultText);
};

/// What the start-up reading hands to the steps that follow it.
struct StartupSettings {
    std::string cityName; // City/name, first 12 characters
    std::string hoursCaption; // Hours/Hr, first 12 characters
    /// Empty when the file was read and written; otherwise the one error text to report. The
    /// settings in memory are complete either way, and the file keeps whatever it held.
    std::string error;
};

/// Reads every key with its default, normalises it, writes the complete set back in one atomic
/// replacement of the file, and fills `live`. A value that should be a number and is not one
/// reads as the key's default (and is written back as such).
StartupSettings LoadAndRewriteSettings(const SettingsStore &store, LiveSettings &live);

} // namespace zelvan
