#include "core/scheduler/indicator.h"

namespace zelvan {

namespace {

constexpr const char *kRemainingPrefix = "بقي على أذان ";
constexpr const char *kElapsedPrefix = "مضى على أذان ";

// 23:59 as a time of day: with the added minute the night cases count the day as 24 hours.
const double kLastMinuteOfDay = 23.0 / 24.0 + 59.0 * kOneMinute;

struct Interval {
    double remaining;
    const char *next; // the next prayer's name, bare
    double elapsed;
    const char *last; // the last prayer's name, bare
};

// The first of the six intervals that holds for the time of day t.
Interval FindInterval(const TodayTimes &times, double t)
{
    const double F = times.Fajer.value();
    const double D = times.Dahor.value();
    const double A = times.Aser.value();
    const double M = times.Makrib.value();
    const double E = times.Esha.value();
    if (F <= t && t <= D)
        return {D - t + kOneMinute, "الظهر", t - F, "الفجر"};
    if (D <= t && t <= A)
        return {A - t + kOneMinute, "العصر", t - D, "الظهر"};
    if (A <= t && t <= M)
        return {M - t + kOneMinute, "المغرب", t - A, "العصر"};
    if (M <= t && t <= E)
        return {E - t + kOneMinute, "العشاء", t - M, "المغرب"};
    if (0 <= t && t < F)
        return {F - t + kOneMinute, "الفجر", kLastMinuteOfDay - E + kOneMinute + t, "العشاء"};
    return {kLastMinuteOfDay - t + F + kOneMinute + kOneMinute, "الفجر", t - E, "العشاء"};
}

} // namespace

void ComputeIndicator(ProgramState &state, DateTime now)
{
    // The time of day rebuilt from its fields, as the clock reads it: a date part in `now`
    // leaves no rounding error behind that could move t off a stored time it equals.
    const CivilDateTime c = now.civil();
    const double t = DateTime::fromTime(c.hour, c.minute, c.second, c.millisecond).value();
    const Interval interval = FindInterval(state.today, t);

    // A duration reads as a time of day: its hour and minute fields after rounding to the
    // millisecond, so the remaining time counts begun minutes and the elapsed whole ones.
    const CivilDateTime remaining = DateTime(interval.remaining).civil();
    state.nextPrayerName = std::string(" ") + interval.next + " ";
    state.remainingWording
        = state.wordings.DescribeRemaining(remaining.hour, remaining.minute).framed;
    state.remainingCaption = std::string(kRemainingPrefix) + interval.next;

    const CivilDateTime elapsed = DateTime(interval.elapsed).civil();
    state.elapsedWording = state.wordings.DescribeElapsed(elapsed.hour, elapsed.minute).framed;
    state.elapsedCaption = std::string(kElapsedPrefix) + interval.last;
}

std::string IndicatorSummary(const ProgramState &state)
{
    std::string text = "\r  ";
    text += state.elapsedCaption;
    text += ' ';
    text += state.wordings.elapsed();
    text += "\r\r  ";
    text += state.remainingCaption;
    text += ' ';
    text += state.wordings.remaining();
    text += "  \r\r";
    return text;
}

} // namespace zelvan
