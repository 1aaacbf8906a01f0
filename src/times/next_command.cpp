/*
 * Answers `next` by running ComputeIndicator on the day's summer-shifted times at the moment and
 * splitting its result into the last and the next athan. Each side keeps the indicator's caption
 * and duration wording and adds the prayer found by name, whose time comes from the day's row.
 */
#include "core/program/program_state.h"
#include "core/scheduler/indicator.h"
#include "times/commands.h"
#include "times/day_times.h"

namespace zelvan::times {

namespace {

constexpr std::string_view kLastPrefix = "مضى على أذان ";

// Maps a prayer to its field of the day's row; any key that is not fajr, dhuhr, asr or maghrib
// gets the isha time.
DateTime timeOf(const TimeName &prayer, const TodayTimes &t)
{
    if (prayer.key == kFajr.key)
        return t.Fajer;
    if (prayer.key == kDhuhr.key)
        return t.Dahor;
    if (prayer.key == kAsr.key)
        return t.Aser;
    if (prayer.key == kMaghrib.key)
        return t.Makrib;
    return t.Esha;
}

// One side of the indicator: the caption ("بقي على أذان الظهر"), the wording of the duration,
// and the prayer it names.
struct Side {
    std::string label;
    std::string wording;
    const TimeName *prayer;
};

JsonObject sideJson(const Side &side, const TodayTimes &times, ClockMode mode)
{
    JsonObject json;
    // When the caption names no known prayer, prayer and name are empty strings and the time
    // fields are left out.
    json.add("prayer", side.prayer != nullptr ? side.prayer->key : "");
    json.add("name", side.prayer != nullptr ? side.prayer->name : "");
    if (side.prayer != nullptr) {
        const ShownTime shown = showTime(timeOf(*side.prayer, times), mode);
        json.add("time", shown.time24).add("shown", shown.shown).add("letter", shown.letter);
    }
    json.add("label", side.label);
    json.add("wording", side.wording);
    json.add("line", trimmed(side.label + " " + side.wording));
    return json;
}

} // namespace

std::string nextCommand(const Context &context, PrayerStore &store)
{
    ProgramState state;
    state.today = shiftedDayTimes(context, store);
    ComputeIndicator(state, context.moment);

    // The elapsed caption is the prefix followed by the prayer's name; stripping the prefix leaves
    // the name for prayerNamed, and a caption without the prefix is looked up whole.
    std::string_view lastName = state.elapsedCaption;
    if (lastName.substr(0, kLastPrefix.size()) == kLastPrefix)
        lastName.remove_prefix(kLastPrefix.size());
    const Side last {
        state.elapsedCaption, trimmed(state.wordings.elapsed()), prayerNamed(lastName)};
    const Side next {state.remainingCaption, trimmed(state.wordings.remaining()),
        prayerNamed(state.nextPrayerName)};

    if (context.request.json) {
        JsonObject json;
        json.add("command", "next");
        addCity(json, context);
        json.add("date", context.moment.format("yyyy-mm-dd"));
        json.add("time", context.moment.clockText());
        json.add("last", sideJson(last, state.today, context.settings.clockMode));
        json.add("next", sideJson(next, state.today, context.settings.clockMode));
        return json.str() + "\n";
    }
    return trimmed(last.label + " " + last.wording) + "\n"
        + trimmed(next.label + " " + next.wording) + "\n";
}

} // namespace zelvan::times
