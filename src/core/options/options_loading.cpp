/*
 * Builds what the options dialog shows when it opens, starting from the form presets and reading
 * the settings file once through StoredTexts. Each stored text moves its control only when it
 * parses. A number outside a list's item table clears that list to kNoChoice, while a text that is
 * no number leaves it alone. The Hijri correction and the athan-off flag come from the live
 * settings, not the file.
 */
#include "core/options/options_loading.h"

#include "core/calendar/date_time.h"
#include "core/settings/live_settings.h"
#include "core/settings/settings_store.h"
#include "core/settings/text_codec.h"
#include "core/text/numbers.h"
#include "core/text/utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zelvan {

namespace {

// The correction runs from -5 to +5 and its list from item 0 to 10, so a live value of -2 chooses
// item 3.
constexpr int kHijriLimit = 5;

/// The stored texts, read once from the file as it is when the dialog opens.
class StoredTexts {
public:
    // The file is loaded once here, and every later lookup reads this copy.
    explicit StoredTexts(const SettingsStore &settings)
        : m_loaded(settings.load())
    {
    }

    /// The stored text; empty when the key or the file is missing or the file cannot be read.
    std::string operator()(const SettingKey &key) const
    {
        // A load error makes every key read empty, which each loader treats as missing and skips.
        if (!m_loaded.error.empty())
            return {};
        // The section and key are looked up as code page 1256 text, and the value is returned as
        // UTF-8.
        const auto value = m_loaded.profile.value(utf8ToCp1256(key.section), utf8ToCp1256(key.key));
        return value ? cp1256ToUtf8(*value) : std::string();
    }

private:
    SettingsStore::Loaded m_loaded;
};

/// Chooses the item numbered by the text in a list of `count` items: a number outside the list
/// leaves it without a choice; a text that is no number leaves the list as it was.
void chooseNumberedItem(int &item, const std::string &text, std::size_t count)
{
    const auto number = parseInteger(text);
    if (!number)
        return;
    // With two items, "1" chooses item 1, while "2" or "-1" leaves no choice.
    item = (*number >= 0 && static_cast<std::size_t>(*number) < count) ? *number : kNoChoice;
}

/// The same for the summer-time lists, which store the position plus one.
void chooseCountedItem(int &item, const std::string &text, int count)
{
    const auto number = parseInteger(text);
    if (!number)
        return;
    // The file holds the position plus one, so "11" for months chooses item 10, and "0" or "13"
    // leaves no choice.
    item = (*number >= 1 && *number <= count) ? *number - 1 : kNoChoice;
}

void loadReminder(ReminderOption &row, const std::string &text)
{
    if (text.empty())
        return;
    const auto minutes = parseInteger(text);
    if (!minutes)
        return;
    // A "0" or a count outside 1..30 turns the row off but keeps its minutes, while "12" turns it
    // on at 12 minutes.
    if (text != "0" && *minutes >= kReminderMinimum && *minutes <= kReminderMaximum) {
        row.on = true;
        row.minutes = *minutes;
    } else {
        row.on = false;
    }
}

void loadReminderKind(int &item, const std::string &text)
{
    if (text.empty())
        return;
    // Any other non-empty text, such as "7", chooses item 0.
    if (text == "0" || text == "1" || text == "2")
        item = text[0] - '0';
    else
        item = 0;
}

bool allDigits(std::string_view text)
{
    // An empty part fails too, so "7::00" or a trailing colon is refused.
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<MinuteOfDay> ParseMinuteOfDay(std::string_view text)
{
    int parts[3] = {0, 0, 0};
    int count = 0;
    while (count < 3) {
        const std::size_t colon = text.find(':');
        const std::string_view part = text.substr(0, colon);
        // Each part must have one or two digits, which keeps stoi below 100.
        if (!allDigits(part) || part.size() > 2)
            return std::nullopt;
        parts[count++] = std::stoi(std::string(part));
        if (colon == std::string_view::npos)
            break;
        text.remove_prefix(colon + 1);
        // A colon after the third part means a fourth part, so "1:02:03:04" is refused.
        if (count == 3)
            return std::nullopt;
    }
    // Example: "7:05" gives 7 and 5, "7:05:30" drops the 30, and "24:00" or a lone "7" fails.
    if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return MinuteOfDay {parts[0], parts[1]};
}

OptionsForm LoadOptionsForm(const SettingsStore &settings, const LiveSettings &live)
{
    using namespace keys;
    OptionsForm form; // the presets
    const StoredTexts stored(settings);

    // The Hijri correction, from memory.
    if (live.Hijri_Def >= -kHijriLimit && live.Hijri_Def <= kHijriLimit)
        form.hijriCorrection = live.Hijri_Def + kHijriLimit;

    // The first of Ramadan.
    const auto day = parseInteger(stored(RamadanDay));
    const auto month = parseInteger(stored(RamadanMonth));
    const auto year = parseInteger(stored(RamadanYear));
    // All three parts must parse and form a real date; otherwise the preset date stays.
    if (day && month && year && isValidDate(*year, *month, *day))
        form.ramadanFirst = CalendarDay {*year, *month, *day};

    // The athan sound, from memory.
    form.athanSoundOff = live.AdanOff != 0;

    loadReminderKind(form.beforeKind, stored(BeforAdnKindBF));
    loadReminderKind(form.afterKind, stored(AfterAdnKindAF));

    for (std::size_t i = 0; i < kReminderKeys.size(); ++i)
        loadReminder(form.before[i], stored(kReminderKeys[i].before));
    for (std::size_t i = 0; i < kReminderKeys.size(); ++i)
        loadReminder(form.after[i], stored(kReminderKeys[i].after));

    // Scheduled shutdown.
    if (const std::string time = stored(ShutTim); !time.empty()) {
        // A "0" turns shutdown off and leaves its kind, repeat and time at their presets.
        form.shutdownOn = time != "0";
        if (form.shutdownOn) {
            chooseNumberedItem(
                form.shutdownKind, stored(ShutHiper), option_items::ShutdownKind.size());
            chooseNumberedItem(
                form.shutdownOnce, stored(ShutOnlyThis), option_items::ShutdownRepeat.size());
            if (const auto at = ParseMinuteOfDay(time))
                form.shutdownTime = *at;
        }
    }

    // Summer time.
    if (const std::string sumOn = stored(SummerSumOn); !sumOn.empty()) {
        // Only "1" turns summer time on, and the day and month lists load only then.
        form.summerOn = sumOn == "1";
        if (form.summerOn) {
            using option_items::kDayItems;
            using option_items::kMonthItems;
            chooseCountedItem(form.summerStartDay, stored(SummerStartDay), kDayItems);
            chooseCountedItem(form.summerStartMonth, stored(SummerStartMonth), kMonthItems);
            chooseCountedItem(form.summerEndDay, stored(SummerEndDay), kDayItems);
            chooseCountedItem(form.summerEndMonth, stored(SummerEndMonth), kMonthItems);
        }
    }

    // Du'a pop-ups.
    if (const std::string duration = stored(PrayDuration); !duration.empty()) {
        form.duaOn = duration != "0";
        if (form.duaOn) {
            // A seconds value that is not in the interval table, such as 45, keeps the preset
            // item.
            if (const auto seconds = parseInteger(duration)) {
                const auto &all = option_items::DuaIntervalSeconds;
                const auto found = std::find(all.begin(), all.end(), *seconds);
                if (found != all.end())
                    form.duaInterval = static_cast<int>(found - all.begin());
            }
            // A stay outside 15..60 is pulled into range: "90" becomes 60 and "5" becomes 15.
            if (const auto stay = parseInteger(stored(PraySTYTim)))
                form.duaStay = std::clamp<std::int32_t>(*stay, kDuaStayMinimum, kDuaStayMaximum);
            chooseNumberedItem(form.duaSound, stored(PraySnd), option_items::DuaSound.size());
            chooseNumberedItem(form.duaSide, stored(PrayPos), option_items::DuaSide.size());
            chooseNumberedItem(form.duaEdge, stored(PrayVPos), option_items::DuaEdge.size());
        }
    }

    // The daily alert message.
    if (const std::string time = stored(MessTm); !time.empty()) {
        const std::string text = stored(MessSub);
        // Either text being "0" turns the message off and keeps the preset time and text.
        form.messageOn = text != "0" && time != "0";
        if (form.messageOn) {
            if (const auto at = ParseMinuteOfDay(time))
                form.messageTime = *at;
            form.messageText = firstCharacters(text, kMessageCharacters);
        }
    }
    return form;
}

} // namespace zelvan
