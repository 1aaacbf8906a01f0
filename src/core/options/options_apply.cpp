#include "core/options/options_apply.h"

#include "core/calendar/durations.h"
#include "core/ports.h"
#include "core/program/program_state.h"
#include "core/settings/settings_store.h"
#include "core/settings/text_codec.h"
#include "core/text/ascii.h"
#include "core/text/utf8.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zelvan {

namespace {

constexpr double kMinutesPerDay = 1440.0;
constexpr int kHijriLimit = 5;

/// The keys of one step, written to the file together before the step changes anything in
/// memory.
class StepWrite {
public:
    void set(const SettingKey &key, std::string text)
    {
        m_values.emplace_back(&key, std::move(text));
    }

    void commit(const SettingsStore &settings)
    {
        if (m_values.empty())
            return;
        SettingsStore::Loaded loaded = settings.load();
        if (!loaded.error.empty())
            throw SettingsWriteError(settingsWriteErrorText(loaded.error));
        for (const auto &[key, text] : m_values)
            loaded.profile.setValue(
                utf8ToCp1256(key->section), utf8ToCp1256(key->key), utf8ToCp1256(text));
        const FileResult saved = settings.save(loaded.profile, loaded.bytes);
        if (!saved.ok())
            throw SettingsWriteError(saved.error);
        m_values.clear();
    }

private:
    std::vector<std::pair<const SettingKey *, std::string>> m_values;
};

/// The in-memory wording of an after-athan offset: the form the start-up gives the text the
/// file holds (trimmed there when read), so that a reminder reads the same after a restart.
std::string afterPhraseOf(std::string_view wording)
{
    return AfterPhrase(trimBlanks(wording));
}

/// The message as the file holds it: one line, at most 40 characters.
std::string messageLine(const std::string &text)
{
    std::string line = firstCharacters(text, kMessageCharacters);
    for (char &c : line) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return line;
}

bool summerMonthsInOrder(const OptionsForm &form)
{
    return form.summerStartMonth < form.summerEndMonth;
}

void applyReminderKinds(const OptionsForm &form, LiveSettings &live, StepWrite &write)
{
    write.set(keys::BeforAdnKindBF, std::to_string(form.beforeKind));
    write.set(keys::AfterAdnKindAF, std::to_string(form.afterKind));
    // A list with no choice writes -1 and leaves the kind in memory as it was.
    if (form.beforeKind != kNoChoice)
        live.AdnKindBF = static_cast<std::int8_t>(form.beforeKind);
    if (form.afterKind != kNoChoice)
        live.AdnKindAF = static_cast<std::int8_t>(form.afterKind);
}

void applyReminderOffsets(const OptionsForm &form, LiveSettings &live, StepWrite &write)
{
    struct Fields {
        double LiveSettings::*before;
        double LiveSettings::*after;
        std::string LiveSettings::*phrase;
    };
    static constexpr std::array<Fields, kReminderRows> kFields {{
        {&LiveSettings::AdnTmBF, &LiveSettings::AdnTmAF, &LiveSettings::AfterPhraseF},
        {&LiveSettings::AdnTmBD, &LiveSettings::AdnTmAD, &LiveSettings::AfterPhraseD},
        {&LiveSettings::AdnTmBA, &LiveSettings::AdnTmAA, &LiveSettings::AfterPhraseA},
        {&LiveSettings::AdnTmBM, &LiveSettings::AdnTmAM, &LiveSettings::AfterPhraseM},
        {&LiveSettings::AdnTmBE, &LiveSettings::AdnTmAE, &LiveSettings::AfterPhraseE},
    }};
    // Before and after of each prayer in turn.
    for (std::size_t i = 0; i < kReminderRows; ++i) {
        const ReminderOption &before = form.before[i];
        const ReminderOption &after = form.after[i];
        const std::string beforeText = before.on ? std::to_string(before.minutes) : "0";
        const std::string afterText = after.on ? std::to_string(after.minutes) : "0";
        const std::string wording = after.on ? MinutesWording(afterText) : "0";
        write.set(kReminderKeys[i].before, beforeText);
        write.set(kReminderKeys[i].after, afterText);
        write.set(kReminderKeys[i].afterWording, wording);
        live.*kFields[i].before = before.on ? before.minutes / kMinutesPerDay : 0.0;
        live.*kFields[i].after = after.on ? after.minutes / kMinutesPerDay : 0.0;
        live.*kFields[i].phrase = afterPhraseOf(wording);
    }
}

// The in-memory stay of a du'a pop-up ends before the next one is due.
std::int8_t cappedDuaStay(int interval, int stay)
{
    if (interval == 15)
        return 13;
    if (interval == 30 && stay > 28)
        return 28;
    if (interval == 60 && stay > 58)
        return 58;
    return static_cast<std::int8_t>(stay);
}

} // namespace

OptionsOutcome ApplyOptionsForm(const OptionsForm &form, OptionsTarget &target)
{
    using namespace keys;
    // 1: the summer-time window may not run across the new year, whether it is on or not.
    if (!summerMonthsInOrder(form)) {
        target.windows.showNotice(
            kSummerMonthsNotice1, kSummerMonthsNotice2, kSummerMonthsNoticeWidth);
        return OptionsOutcome::MonthsRefused;
    }

    const SettingsStore &settings = target.settings;
    LiveSettings &live = target.state.settings;
    StepWrite write;

    // 2: a fresh du'a interval.
    target.state.duaIntervalCount = 0;

    // 3: reminder kinds.
    applyReminderKinds(form, live, write);
    write.commit(settings);

    // 4: Hijri correction. The list always has a choice once the program has started; without
    // one nothing is written and the correction stays.
    if (form.hijriCorrection >= 0
        && form.hijriCorrection < static_cast<int>(option_items::HijriCorrection.size())) {
        const auto item
            = option_items::HijriCorrection[static_cast<std::size_t>(form.hijriCorrection)];
        write.set(HijriDef, std::string(trimBlanks(item)));
        write.commit(settings);
        live.Hijri_Def = static_cast<std::int8_t>(form.hijriCorrection - kHijriLimit);
    }
    target.refreshHijriDate();

    // 5: athan sound.
    write.set(AdanOff, form.athanSoundOff ? "1" : "0");
    write.commit(settings);
    live.AdanOff = form.athanSoundOff ? 1 : 0;

    // 6: reminder offsets and the after-athan wordings.
    LiveSettings offsets = live;
    applyReminderOffsets(form, offsets, write);
    write.commit(settings);
    live = offsets;

    // 7: scheduled shutdown.
    if (form.shutdownOn) {
        if (form.shutdownKind == option_items::kHibernateItem && !target.power.canHibernate()) {
            target.windows.showCannotShutDown(CannotShutDownForm::Design);
            return OptionsOutcome::HibernationUnavailable;
        }
        const std::string time = form.shutdownTime.clockText();
        const std::string kind = std::to_string(form.shutdownKind);
        const std::string once = std::to_string(form.shutdownOnce);
        write.set(ShutTim, time);
        write.set(ShutHiper, kind);
        write.set(ShutOnlyThis, once);
        write.commit(settings);
        live.Tim = time;
        live.Shut_Hiper = kind;
        live.Only_This = once;
    } else {
        write.set(ShutTim, "0");
        write.commit(settings);
        live.Tim = "0";
    }

    // 8: summer time, read afresh from the file by its users.
    write.set(SummerSumOn, form.summerOn ? "1" : "0");
    if (form.summerOn) {
        write.set(SummerStartDay, std::to_string(form.summerStartDay + 1));
        write.set(SummerStartMonth, std::to_string(form.summerStartMonth + 1));
        write.set(SummerEndDay, std::to_string(form.summerEndDay + 1));
        write.set(SummerEndMonth, std::to_string(form.summerEndMonth + 1));
    }
    write.commit(settings);

    // 9: the daily alert message.
    if (form.messageOn) {
        const std::string text = messageLine(form.messageText);
        const std::string time = form.messageTime.clockText();
        write.set(MessSub, text);
        write.set(MessTm, time);
        write.commit(settings);
        live.Tm = time;
        live.Sub = text;
    } else {
        write.set(MessSub, "0");
        write.set(MessTm, "0");
        write.commit(settings);
        live.Tm = "0";
        live.Sub = "0";
    }

    // 10: du'a pop-ups; sound and places keep their old values when the pop-ups are off.
    if (form.duaOn) {
        target.state.duaIntervalCount = 0;
        const int interval
            = option_items::DuaIntervalSeconds.at(static_cast<std::size_t>(form.duaInterval));
        write.set(PraySTYTim, std::to_string(form.duaStay));
        write.set(PraySnd, std::to_string(form.duaSound));
        write.set(PrayPos, std::to_string(form.duaSide));
        write.set(PrayVPos, std::to_string(form.duaEdge));
        write.set(PrayDuration, std::to_string(interval));
        write.commit(settings);
        live.Snd = static_cast<std::int8_t>(form.duaSound);
        live.Pos = std::to_string(form.duaSide);
        live.VPos = std::to_string(form.duaEdge);
        live.Duration = static_cast<std::int16_t>(interval);
        live.STYTim = cappedDuaStay(interval, form.duaStay);
    } else {
        write.set(PrayDuration, "0");
        write.set(PraySTYTim, "0");
        write.commit(settings);
        live.Duration = 0;
        live.STYTim = 0;
    }

    // 11: the first of Ramadan, read afresh from the file by its users.
    write.set(RamadanDay, std::to_string(form.ramadanFirst.day));
    write.set(RamadanMonth, std::to_string(form.ramadanFirst.month));
    write.set(RamadanYear, std::to_string(form.ramadanFirst.year));
    write.commit(settings);

    // 12-14: today's times from the store with the summer shift, drawn with the indicator.
    target.reloadTodayTimes();
    target.redrawDayTimes();
    target.refreshIndicator();
    return OptionsOutcome::Applied;
}

} // namespace zelvan
