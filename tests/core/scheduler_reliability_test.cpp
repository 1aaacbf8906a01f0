// Drives the second pacer and the scheduler with timer ticks as a busy desktop delivers
// them (jittered, sometimes stalled, sometimes two in one second) and checks that every
// timed event happens exactly once, at its own second.

#include "scheduler_fixture.h"

#include <cstdio>
#include <map>
#include <random>
#include <set>

namespace zelvan::test {
namespace {

// Today's times for the day `day` days after the start: they move a little from day to day,
// and some are stored a hair below their whole minute, as table values may be.
TodayTimes timesOfDay(int day)
{
    auto at = [&](int hour, int minute, int drift) {
        const double value = timeOfDay(hour, minute).value() + drift * kOneMinute;
        return DateTime(day % 3 == 0 ? value - 1e-9 : value);
    };
    return {at(6, 0, day % 37 - 18), at(4, 30, day % 41 - 20), at(12, 30, day % 13),
        at(15, 45, day % 29 - 14), at(18, 20, day % 43 - 21), at(19, 45, day % 47 - 23)};
}

// What one event is, for counting: its date, its second and its kind.
std::string eventKey(int day, const std::string &event)
{
    std::string kind = event.substr(9);
    if (kind.rfind("balloon", 0) == 0) {
        if (kind.find("[]") != std::string::npos)
            kind = "balloon down";
        else if (kind.find("warning") != std::string::npos)
            kind = "balloon after";
        else if (kind.rfind("balloon 12", 0) == 0)
            kind = "balloon before";
        else if (kind.find("سيتم") != std::string::npos)
            kind = "balloon shutdown";
        else
            kind = "balloon alert";
    }
    return std::to_string(day) + " " + event.substr(0, 8) + " " + kind;
}

class SchedulerReliability : public SchedulerFixture {
protected:
    SchedulerReliability()
    {
        state.settings.Tim = "22:00:00";
        state.settings.Only_This = "1"; // always
        state.settings.AdnTmBA = 3.0 / 1440;
        state.settings.AdnTmAE = 25.0 / 1440;
    }

    const DateTime start = DateTime::fromDate(2026, 1, 1);

    int dayOf(DateTime t) const { return static_cast<int>(t.value() - start.value()); }

    // Every event the day should bring, with its second.
    void expectDay(int day, std::map<std::string, int> &expected) const
    {
        const TodayTimes times = timesOfDay(day);
        auto add = [&](DateTime at, const std::string &kind) {
            ++expected[std::to_string(day) + " " + at.clockText() + " " + kind];
        };
        add(DateTime(0), "reload");
        const std::pair<DateTime TodayTimes::*, const char *> prayers[]
            = {{&TodayTimes::Fajer, "الفجر"}, {&TodayTimes::Dahor, "الظهر"},
                {&TodayTimes::Aser, "العصر"}, {&TodayTimes::Makrib, "المغرب"},
                {&TodayTimes::Esha, "العشاء"}};
        const double before[] = {state.settings.AdnTmBF, state.settings.AdnTmBD,
            state.settings.AdnTmBA, state.settings.AdnTmBM, state.settings.AdnTmBE};
        const double after[] = {state.settings.AdnTmAF, state.settings.AdnTmAD,
            state.settings.AdnTmAA, state.settings.AdnTmAM, state.settings.AdnTmAE};
        for (int i = 0; i < 5; ++i) {
            const DateTime time = times.*(prayers[i].first);
            add(time, std::string("athan ") + prayers[i].second);
            for (const DateTime reminder :
                {time + 0.00002 - before[i], time + 0.00002 + after[i]}) {
                const bool isBefore = reminder < time;
                add(reminder, isBefore ? "play Before_A.mp3" : "play After_H.mp3");
                add(reminder, isBefore ? "balloon before" : "balloon after");
                add(reminder + 10 * kOneSecond, "balloon down");
            }
        }
        add(timeOfDay(22, 0, 0), "balloon shutdown");
        add(timeOfDay(22, 0, 3), "power off");
        add(timeOfDay(23, 30, 0), "tick Tick.mp3");
        add(timeOfDay(23, 30, 0), "balloon alert");
        add(timeOfDay(23, 30, 10), "balloon down");
    }

    struct Counts {
        long expected = 0, happened = 0, missed = 0, doubled = 0, unexpected = 0;
    };

    // Counts the recorded events of the days [0, days) against what they should be.
    Counts compare(const std::map<std::string, int> &actual, int days) const
    {
        std::map<std::string, int> expected;
        for (int day = 0; day < days; ++day)
            expectDay(day, expected);
        Counts counts;
        for (const auto &[key, n] : expected) {
            counts.expected += n;
            const auto it = actual.find(key);
            const int got = it == actual.end() ? 0 : it->second;
            counts.happened += std::min(got, n);
            counts.missed += std::max(0, n - got);
            counts.doubled += std::max(0, got - n);
            if (n - got != 0 && counts.missed + counts.doubled <= 5)
                ADD_FAILURE() << "event " << key << ": expected " << n << ", happened " << got;
        }
        for (const auto &[key, n] : actual) {
            if (!expected.count(key)) {
                counts.unexpected += n;
                if (counts.unexpected <= 5)
                    ADD_FAILURE() << "unexpected event " << key;
            }
        }
        return counts;
    }

    struct Drive {
        std::map<std::string, int> events; // counted by eventKey, days [0, days) only
        long ticks = 0, emptyTicks = 0, stalls = 0, pairs = 0;
        long long caughtUp = 0; // seconds processed by a tick that came after them
        long long processed = 0, firstSecond = -1, lastSecond = -1;
        long outOfOrder = 0; // seconds that did not follow the one before
    };

    // Feeds the pacer with ticks over `days` days and a little beyond.
    Drive drive(int days, std::mt19937 &random)
    {
        Drive run;
        std::map<std::string, int> &actual = run.events;
        std::vector<std::string> events;
        SecondPacer pacer;
        std::uniform_real_distribution<double> jitter(-0.4, 0.4);
        std::uniform_int_distribution<int> rare(0, 19999);
        std::uniform_real_distribution<double> stall(0.5, 4.0);
        const long long lastSecond = 86400LL * days + 10;
        auto tickAt = [&](double seconds) {
            ++run.ticks;
            const long long before = run.processed;
            const auto tickSecond = static_cast<long long>(std::floor(seconds + 0.0005));
            pacer.tick(start + seconds * kOneSecond, [&](DateTime second) {
                const long long index = std::llround((second - start) * 86400.0);
                if (index != tickSecond)
                    ++run.caughtUp;
                if (run.firstSecond < 0)
                    run.firstSecond = index;
                else if (index != run.lastSecond + 1)
                    ++run.outOfOrder;
                run.lastSecond = index;
                ++run.processed;
                processAt(second, events);
                for (const auto &event : events) {
                    const bool counted = only({event}, "update").empty()
                        && only({event}, "dua").empty() && only({event}, "down").empty();
                    if (counted && dayOf(second) < days)
                        ++actual[eventKey(dayOf(second), event)];
                }
                events.clear();
            });
            if (run.processed == before)
                ++run.emptyTicks;
        };
        // The precise timer fires just after each whole second, give or take the jitter;
        // ticks never come out of order.
        double last = 0;
        for (long long k = 0; k < lastSecond;) {
            double at = std::max(last + 0.02, static_cast<double>(k) + 0.005 + jitter(random));
            const int chance = rare(random);
            if (chance < 2) {
                at += stall(random); // the machine was busy; the timer fired late
                ++run.stalls;
            } else if (chance < 3) {
                tickAt(at); // and again later in the same second
                ++run.pairs;
                at += (std::floor(at) + 0.999 - at) / 2;
            }
            tickAt(at);
            last = at;
            k = std::max(k + 1, static_cast<long long>(std::ceil(at)));
        }
        return run;
    }
};

TEST_F(SchedulerReliability, EveryEventExactlyOnceADayThroughAYearOfJitteredTicks)
{
    const int days = 365;
    host.timesFor = [this](DateTime now) { return timesOfDay(dayOf(now)); };
    state.lastLoadedDate = 0;
    std::mt19937 random(20260313);
    Drive run = drive(days, random);

    const Counts counts = compare(run.events, days);
    std::printf("[ year     ] %ld ticks (%ld stalled, %ld pairs, %ld in an already handled "
                "second), %lld seconds processed (%lld caught up), %ld out of order\n",
        run.ticks, run.stalls, run.pairs, run.emptyTicks, run.processed, run.caughtUp,
        run.outOfOrder);
    std::printf("[ year     ] events: expected %ld, happened %ld, missed %ld, doubled %ld, "
                "unexpected %ld\n",
        counts.expected, counts.happened, counts.missed, counts.doubled, counts.unexpected);
    EXPECT_EQ(run.outOfOrder, 0);
    EXPECT_EQ(run.processed, run.lastSecond - run.firstSecond + 1);
    EXPECT_EQ(counts.happened, counts.expected);
    EXPECT_EQ(counts.missed + counts.doubled + counts.unexpected, 0);
    // The du'a interval counts processed seconds: one pop-up every 120.
    EXPECT_EQ(static_cast<long long>(windows.duaTops.size()), run.processed / 120);
}

TEST_F(SchedulerReliability, EventsInsideATwoHourSleepAreNotPlayedLate)
{
    SecondPacer pacer;
    std::vector<std::string> events;
    auto tickAt
        = [&](DateTime t) { pacer.tick(t, [&](DateTime second) { processAt(second, events); }); };
    startAt(3, 59, 0);
    const DateTime asleep = now.date() + timeOfDay(4, 0).value();
    for (DateTime t = now + 0.3 * kOneSecond; t < asleep; t = t + kOneSecond)
        tickAt(t);
    // Fajr's reminders and athan (04:25:01, 04:30:00, 04:50:01) fall inside the sleep.
    const DateTime awake = now.date() + timeOfDay(6, 0).value() + 0.3 * kOneSecond;
    for (DateTime t = awake; t < awake + 600 * kOneSecond; t = t + kOneSecond)
        tickAt(t);
    EXPECT_TRUE(only(events, "athan").empty());
    EXPECT_TRUE(only(events, "play").empty());
    EXPECT_TRUE(only(events, "balloon").empty());
    // The scheduler goes on: the next prayer still comes at its second.
    const DateTime noon = now.date() + timeOfDay(12, 29, 50).value() + 0.3 * kOneSecond;
    for (DateTime t = noon; t < noon + 20 * kOneSecond; t = t + kOneSecond)
        tickAt(t);
    ASSERT_EQ(only(events, "athan"), std::vector<std::string> {"12:30:00 athan الظهر"});
}

} // namespace
} // namespace zelvan::test
