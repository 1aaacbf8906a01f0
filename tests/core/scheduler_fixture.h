#pragma once

// A scheduler over fake ports, a program folder with reminder and tick sounds of known
// sizes, and a host whose reload sets a fixed day of times. Running it second by second
// gives the events each second caused, as "hh:nn:ss what detail" lines.

#include "core/scheduler/indicator.h"
#include "core/scheduler/scheduler.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvan::test {

inline DateTime timeOfDay(int hour, int minute, int second = 0)
{
    return DateTime::fromTime(hour, minute, second);
}

class FakeSchedulerHost final : public SchedulerHost {
public:
    explicit FakeSchedulerHost(ProgramState &state)
        : m_state(state)
    {
    }

    void ReloadDay(DateTime now) override
    {
        log.push_back("reload");
        if (failingReloads > 0) {
            --failingReloads;
            throw std::runtime_error("today's row cannot be read");
        }
        m_state.today = timesFor ? timesFor(now) : times;
        m_state.lastLoadedDate = static_cast<int>(std::trunc(now.value()));
    }
    void RunIndicator() override
    {
        ++indicatorRuns;
        ComputeIndicator(m_state, liveClock());
    }
    void EnableUpdateTimer() override { log.push_back("update timer"); }

    TodayTimes times {timeOfDay(6, 0), timeOfDay(4, 30), timeOfDay(12, 30), timeOfDay(15, 45),
        timeOfDay(18, 20), timeOfDay(19, 45)}; // Sherook, Fajer, Dahor, Aser, Makrib, Esha
    std::function<TodayTimes(DateTime)> timesFor; // when set, the day's times instead of `times`
    std::function<DateTime()> liveClock; // the clock as the indicator reads it
    int failingReloads = 0;
    int indicatorRuns = 0;
    std::vector<std::string> log; // cleared by the fixture as it reads it

private:
    ProgramState &m_state;
};

class SchedulerFixture : public ::testing::Test {
protected:
    SchedulerFixture()
    {
        // The tick comes a little after the whole second it processes.
        host.liveClock = [this] { return now + kTickDelay; };
        for (const auto &[name, size] : soundSizes)
            writeBytes(programFolder / name, std::string(size, 'x'));
    }

    /// Sets the clock to that second of the day, with today's times already loaded.
    void startAt(int year, int month, int day, int hour, int minute, int second)
    {
        now = DateTime::fromCivil({year, month, day, hour, minute, second});
        state.today = host.times;
        state.lastLoadedDate = static_cast<int>(std::trunc(now.value()));
    }
    void startAt(int hour, int minute, int second) { startAt(2026, 3, 13, hour, minute, second); }

    /// Processes every second after the current one up to `seconds` later; returns the events.
    std::vector<std::string> runFor(int seconds)
    {
        std::vector<std::string> events;
        for (int i = 0; i < seconds; ++i) {
            now = DateTime(std::round((now.value() + kOneSecond) * 86400.0) / 86400.0);
            processOne(events);
        }
        return events;
    }
    std::vector<std::string> runUntil(int hour, int minute, int second)
    {
        const DateTime target = now.date() + timeOfDay(hour, minute, second).value();
        const double seconds = std::round((target - now) * 86400.0);
        return runFor(static_cast<int>(seconds < 0 ? seconds + 86400 : seconds));
    }

    void processOne(std::vector<std::string> &events)
    {
        const Marks before = marks();
        scheduler.ProcessSecond(now);
        collect(before, events);
    }
    /// Processes the second `second` (for a pacer's callback).
    void processAt(DateTime second, std::vector<std::string> &events)
    {
        now = second;
        processOne(events);
    }

    /// The events of `events` that start with the word `what` after the clock text.
    static std::vector<std::string> only(
        const std::vector<std::string> &events, const std::string &what)
    {
        std::vector<std::string> found;
        for (const auto &event : events) {
            if (event.compare(9, what.size() + 1, what + " ") == 0 || event.substr(9) == what)
                found.push_back(event);
        }
        return found;
    }

    std::map<std::string, std::size_t> soundSizes {{"Before_A.mp3", 11}, {"Before_H.mp3", 12},
        {"After_A.mp3", 13}, {"After_H.mp3", 14}, {"Tick.mp3", 15}};
    TempDir programFolder;
    TempDir userFolder;
    ProgramState state;
    FakeAudioPlayer athanPlayer, secondaryPlayer;
    FakeTray tray;
    FakeWindows windows;
    FakePower power;
    FakeSchedulerHost host {state};
    Scheduler scheduler {state, {athanPlayer, secondaryPlayer, tray, windows, power}, host,
        programFolder.path(), userFolder / "Qor_File.ini",
        [this](std::string_view name) -> std::optional<std::uint64_t> {
            const auto it = soundSizes.find(std::string(name));
            if (it == soundSizes.end())
                return std::nullopt;
            return it->second;
        }};
    DateTime now;
    static constexpr double kTickDelay = 0.015 * kOneSecond;

private:
    struct Marks {
        std::size_t athans, duas, takenDown, cannot, balloons, athanPlays, secondaryPlays;
        int powerOffs, hibernations;
        std::size_t hostLog;
        bool operator==(const Marks &) const = default;
    };
    Marks marks() const
    {
        return {windows.athans.size(), windows.duaTops.size(), windows.takenDown.size(),
            windows.cannotShutDown.size(), tray.balloons.size(), athanPlayer.played.size(),
            secondaryPlayer.played.size(), power.powerOffs, power.hibernations, host.log.size()};
    }
    void collect(const Marks &before, std::vector<std::string> &events)
    {
        if (marks() == before)
            return; // nothing happened in this second
        const std::string at = now.clockText() + " ";
        for (const auto &line : host.log)
            events.push_back(at + line);
        host.log.clear();
        for (auto i = before.takenDown; i < windows.takenDown.size(); ++i)
            events.push_back(at + "down " + windowClassName(windows.takenDown[i]));
        for (auto i = before.athans; i < windows.athans.size(); ++i)
            events.push_back(at + "athan " + windows.athans[i]);
        for (auto i = before.duas; i < windows.duaTops.size(); ++i)
            events.push_back(at + "dua " + std::to_string(windows.duaTops[i]));
        for (auto i = before.cannot; i < windows.cannotShutDown.size(); ++i)
            events.push_back(at + "cannot "
                + (windows.cannotShutDown[i] == CannotShutDownForm::Design ? "design" : "failure"));
        for (auto i = before.athanPlays; i < athanPlayer.played.size(); ++i)
            events.push_back(at + "play " + athanPlayer.played[i]);
        for (auto i = before.secondaryPlays; i < secondaryPlayer.played.size(); ++i)
            events.push_back(at + "tick " + secondaryPlayer.played[i]);
        for (auto i = before.balloons; i < tray.balloons.size(); ++i) {
            const auto &b = tray.balloons[i];
            events.push_back(at + "balloon " + (b.icon == BalloonIcon::Warning ? "warning " : "")
                + std::to_string(b.seconds) + " [" + b.text + "]");
        }
        for (int i = before.powerOffs; i < power.powerOffs; ++i)
            events.push_back(at + "power off");
        for (int i = before.hibernations; i < power.hibernations; ++i)
            events.push_back(at + "hibernate");
    }
};

} // namespace zelvan::test
