#pragma once

// The options dialog as a plain value: what its controls show when it opens, and what its
// OK reads back from them. The lists are held as the position of the chosen item (kNoChoice
// when none is chosen); their item texts are below, so that the dialog and the rules agree
// on what each position means.

#include "core/settings/settings_keys.h"

#include <array>
#include <string>
#include <string_view>

namespace zelvan {

/// The position of a list that has no item chosen.
inline constexpr int kNoChoice = -1;

/// A time of day in whole minutes, as the time pickers hold it.
struct MinuteOfDay {
    int hour = 0;
    int minute = 0;
    /// "hh:nn:00": a time with seconds would never meet the scheduler's check window.
    std::string clockText() const;
    bool operator==(const MinuteOfDay &) const = default;
};

/// A Gregorian date, as the date picker holds it.
struct CalendarDay {
    int year = 2009;
    int month = 8;
    int day = 21;
    bool operator==(const CalendarDay &) const = default;
};

/// One reminder row: its check box and its spin edit (1..30 minutes).
struct ReminderOption {
    bool on = false;
    int minutes = 1;
    bool operator==(const ReminderOption &) const = default;
};

/// The five announced prayers of the reminder rows, top to bottom.
enum class ReminderPrayer { Fajr, Dhuhr, Asr, Maghrib, Isha };
inline constexpr int kReminderRows = 5;

/// Every control of the dialog. The initial values are the dialog's presets, before anything
/// is read.
struct OptionsForm {
    std::array<ReminderOption, kReminderRows> before {};
    std::array<ReminderOption, kReminderRows> after {};
    int beforeKind = kNoChoice; // ReminderKindItems
    int afterKind = kNoChoice;
    bool athanSoundOff = false;

    bool messageOn = false;
    std::string messageText; // at most kMessageCharacters
    MinuteOfDay messageTime {23, 30};

    bool duaOn = false;
    int duaInterval = 4; // DuaIntervalItems: "  5 دقائق"
    int duaStay = 15; // seconds, kDuaStayMinimum..kDuaStayMaximum
    int duaSound = 0; // DuaSoundItems
    int duaSide = 0; // DuaSideItems
    int duaEdge = 1; // DuaEdgeItems

    CalendarDay ramadanFirst {};
    int hijriCorrection = kNoChoice; // HijriCorrectionItems; item 5 is no correction

    bool shutdownOn = false;
    int shutdownKind = 0; // ShutdownKindItems
    int shutdownOnce = 0; // ShutdownRepeatItems
    MinuteOfDay shutdownTime {};

    bool summerOn = false;
    int summerStartDay = 13; // DayItems: "  14"
    int summerStartMonth = 2; // MonthItems: "  03"
    int summerEndDay = 9; // "  10"
    int summerEndMonth = 10; // "  11"

    bool operator==(const OptionsForm &) const = default;
};

inline constexpr int kReminderMinimum = 1;
inline constexpr int kReminderMaximum = 30;
inline constexpr int kDuaStayMinimum = 15;
inline constexpr int kDuaStayMaximum = 60;
inline constexpr std::size_t kMessageCharacters = 40;

/// The item texts of the lists, exactly as the dialog shows them.
namespace option_items {
inline constexpr std::array<std::string_view, 3> ReminderKind {
    "  آية قرآنية", "  حديث شريف", "  بدون صوت"};
inline constexpr std::array<std::string_view, 10> DuaInterval {"  15 ثانية", "  30 ثانية",
    "  دقيقة", "  دقيقتين", "  5 دقائق", "  10 دقائق", "  ربع ساعة", "  ثلث ساعة", "  نصف ساعة",
    "  ساعة"};
/// Seconds between du'a pop-ups, by item of DuaInterval.
inline constexpr std::array<int, 10> DuaIntervalSeconds {
    15, 30, 60, 120, 300, 600, 900, 1200, 1800, 3600};
inline constexpr std::array<std::string_view, 2> DuaSide {"  يمين الشاشة", "  يسار الشاشة"};
inline constexpr std::array<std::string_view, 2> DuaEdge {"  أعلى الشاشة", "  أسفل الشاشة"};
inline constexpr std::array<std::string_view, 2> DuaSound {"  مصحوبة بالصوت", "  بدون صوت"};
inline constexpr std::array<std::string_view, 11> HijriCorrection {
    "  -5", "  -4", "  -3", "  -2", "  -1", "   0", " +1", " +2", " +3", " +4", " +5"};
inline constexpr std::array<std::string_view, 2> ShutdownKind {"  إيقاف الجهاز", "  إسبات الجهاز"};
inline constexpr std::array<std::string_view, 2> ShutdownRepeat {"  فقط هذه المرة", "  دائماً"};
inline constexpr int kHibernateItem = 1;
/// "  01" .. "  31" and "  01" .. "  12".
std::string DayItem(int position);
inline constexpr int kDayItems = 31;
inline constexpr int kMonthItems = 12;
} // namespace option_items

/// The settings keys of the reminder rows, by prayer.
struct ReminderKeys {
    SettingKey before;
    SettingKey after;
    SettingKey afterWording;
};
inline constexpr std::array<ReminderKeys, kReminderRows> kReminderKeys {{
    {keys::BeforAdnTmBF, keys::AfterAdnTmAF, keys::AfterAdAnmF},
    {keys::BeforAdnTmBD, keys::AfterAdnTmAD, keys::AfterAdAnmD},
    {keys::BeforAdnTmBA, keys::AfterAdnTmAA, keys::AfterAdAnmA},
    {keys::BeforAdnTmBM, keys::AfterAdnTmAM, keys::AfterAdAnmM},
    {keys::BeforAdnTmBE, keys::AfterAdnTmAE, keys::AfterAdAnmE},
}};

/// The day item after the user changed a day or a month of the summer window: the 29th to
/// 31st of February become the 28th, the 31st of a 30-day month the 30th; any other day stays.
/// Positions count from 0, like the lists.
int ClampSummerDay(int dayItem, int monthItem);

} // namespace zelvan
