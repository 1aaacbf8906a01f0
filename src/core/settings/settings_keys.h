/*
 * Declares the settings file's keys as constant section, name and default triples, and lists them
 * in the order a first start writes them. The settings store reads each key by its section and
 * name, falling back to defaultText when the key is missing. LiveSettings derives its initial
 * values from the same defaults.
 */
#pragma once

#include <array>
#include <string_view>

namespace zelvan {

/// One key of the settings file: its section, its name and the value it reads as when missing.
/// Defaults are UTF-8 text, like everything inside the program.
struct SettingKey {
    // Section and key names are matched ignoring ASCII case, so "pray" finds the [Pray] keys.
    std::string_view section;
    std::string_view key;
    // A default is returned as it stands for a missing key; only text actually read from the file
    // is converted from Windows-1256.
    std::string_view defaultText;
};

/// Every key the program keeps in the settings file.
namespace keys {
// These three defaults are the same text as the initial LiveSettings values "1", "0" and "0".
inline constexpr SettingKey ShutOnlyThis {"Shut", "Only_This", "1"};
inline constexpr SettingKey ShutTim {"Shut", "Tim", "0"};
inline constexpr SettingKey ShutHiper {"Shut", "Shut_Hiper", "0"};
inline constexpr SettingKey SummerSumOn {"Summer", "Sum_On", "0"};
inline constexpr SettingKey SummerStartDay {"Summer", "StartDay", "14"};
inline constexpr SettingKey SummerStartMonth {"Summer", "StartMonth", "3"};
inline constexpr SettingKey SummerEndDay {"Summer", "EndDay", "10"};
inline constexpr SettingKey SummerEndMonth {"Summer", "EndMonth", "11"};
inline constexpr SettingKey RamadanDay {"Ramadan", "Day", "21"};
inline constexpr SettingKey RamadanMonth {"Ramadan", "Month", "8"};
inline constexpr SettingKey RamadanYear {"Ramadan", "Year", "2009"};
// Number occurs in both Pray and Adan; the section alone tells the two keys apart.
inline constexpr SettingKey PrayNumber {"Pray", "Number", "1"};
// LiveSettings may lower the value read here below the file's value so that it suits Duration.
inline constexpr SettingKey PraySTYTim {"Pray", "STYTim", "15"};
inline constexpr SettingKey PraySnd {"Pray", "Snd", "0"};
inline constexpr SettingKey PrayPos {"Pray", "Pos", "1"};
inline constexpr SettingKey PrayVPos {"Pray", "VPos", "0"};
// The default 120 fits the std::int16_t field LiveSettings holds it in.
inline constexpr SettingKey PrayDuration {"Pray", "Duration", "120"};
inline constexpr SettingKey AdanNumber {"Adan", "Number", "1"};
inline constexpr SettingKey AdanRotation {"Adan", "Rotation", "1"};
inline constexpr SettingKey AdanOff {"Adan", "AdanOff", "0"};
inline constexpr SettingKey HijriDef {"Hijri", "Hijri_Def", "0"};
// The default is the same string as the name of the catalogue's default city.
inline constexpr SettingKey CityName {"City", "name", "بنغازي"};
inline constexpr SettingKey HoursHr {"Hours", "Hr", "24"};
inline constexpr SettingKey UpdateID {"Update", "ID", "0"};
// Befor and After times are whole minutes as text; LiveSettings divides them by 1440, so "10"
// becomes 10/1440 ≈ 0.00694 of a day.
inline constexpr SettingKey BeforAdnTmBF {"Befor", "AdnTmBF", "5"};
inline constexpr SettingKey BeforAdnTmBD {"Befor", "AdnTmBD", "5"};
inline constexpr SettingKey BeforAdnTmBA {"Befor", "AdnTmBA", "10"};
inline constexpr SettingKey BeforAdnTmBM {"Befor", "AdnTmBM", "5"};
inline constexpr SettingKey BeforAdnTmBE {"Befor", "AdnTmBE", "5"};
inline constexpr SettingKey BeforAdnKindBF {"Befor", "AdnKindBF", "0"};
inline constexpr SettingKey AfterAdnTmAF {"After", "AdnTmAF", "20"};
inline constexpr SettingKey AfterAdnTmAD {"After", "AdnTmAD", "15"};
inline constexpr SettingKey AfterAdnTmAA {"After", "AdnTmAA", "15"};
inline constexpr SettingKey AfterAdnTmAM {"After", "AdnTmAM", "5"};
inline constexpr SettingKey AfterAdnTmAE {"After", "AdnTmAE", "15"};
// These defaults are wrapped by AfterPhrase, with two blanks on each side and the result cut to 15
// characters, to give LiveSettings' initial AfterPhrase fields.
inline constexpr SettingKey AfterAdAnmF {"After", "AdAnmF", "20 دقيقة"};
inline constexpr SettingKey AfterAdAnmD {"After", "AdAnmD", "15 دقيقة"};
inline constexpr SettingKey AfterAdAnmA {"After", "AdAnmA", "15 دقيقة"};
inline constexpr SettingKey AfterAdAnmM {"After", "AdAnmM", "5 دقائق"};
inline constexpr SettingKey AfterAdAnmE {"After", "AdAnmE", "15 دقيقة"};
inline constexpr SettingKey AfterAdnKindAF {"After", "AdnKindAF", "1"};
// The default has the hours:minutes:seconds form that LiveSettings::Tm starts with.
inline constexpr SettingKey MessTm {"Mess", "Tm", "23:30:00"};
inline constexpr SettingKey MessSub {"Mess", "Sub", "نم , لتدرك صلاة الصبح"};

/// All of them, in the order a first start writes them.
inline constexpr std::array<SettingKey, 43> All {
    ShutOnlyThis,
    ShutTim,
    ShutHiper,
    SummerSumOn,
    SummerStartDay,
    SummerStartMonth,
    SummerEndDay,
    SummerEndMonth,
    RamadanDay,
    RamadanMonth,
    RamadanYear,
    PrayNumber,
    PraySTYTim,
    PraySnd,
    PrayPos,
    PrayVPos,
    PrayDuration,
    AdanNumber,
    AdanRotation,
    AdanOff,
    HijriDef,
    CityName,
    HoursHr,
    UpdateID,
    BeforAdnTmBF,
    BeforAdnTmBD,
    BeforAdnTmBA,
    BeforAdnTmBM,
    BeforAdnTmBE,
    BeforAdnKindBF,
    AfterAdnTmAF,
    AfterAdnTmAD,
    AfterAdnTmAA,
    AfterAdnTmAM,
    AfterAdnTmAE,
    AfterAdAnmF,
    AfterAdAnmD,
    AfterAdAnmA,
    AfterAdAnmM,
    AfterAdAnmE,
    AfterAdnKindAF,
    MessTm,
    MessSub,
};
} // namespace keys

} // namespace zelvan
