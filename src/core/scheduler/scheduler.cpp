/*
 * Runs one wall-clock second of the scheduler in a fixed order: the per-second counters and the
 * change of date first, the minute mark at second 21, any pending shutdown, and then the
 * clock-text steps, which run only in the four seconds around each minute boundary. A scheduled
 * hibernation ends the tick before the alert, the reminders and the athans; otherwise the
 * elapsed/remaining indicator runs last. State lives in the shared ProgramState, and the window,
 * tray and indicator calls are wrapped in ignoreFailure so their failures do not end the tick.
 */
#include "core/scheduler/scheduler.h"

#include "core/expected_sizes.h"
#include "core/scheduler/ignore_failure.h"

#include <cmath>
#include <utility>

namespace zelvan {

namespace {

constexpr int kBalloonTicks = 10;
constexpr int kMaxQuietMinutes = 24;
constexpr int kDesktopCheckMinute = 10;
constexpr int kMobileCheckMinute = 20;
constexpr int kMinuteMarkSecond = 21;

// The four seconds of every minute in which the clock comparisons are made.
bool inCheckWindow(int second)
{
    return second == 58 || second == 59 || second == 0 || second == 1;
}

} // namespace

Scheduler::Scheduler(ProgramState &state, SchedulerPorts ports, SchedulerHost &host,
    std::filesystem::path programFolder, std::filesystem::path settingsFile,
    ExpectedSizeLookup expectedSizeOf)
    : m_state(state)
    , m_ports(ports)
    , m_host(host)
    , m_programFolder(std::move(programFolder))
    , m_settingsFile(std::move(settingsFile))
    , m_expectedSizeOf(
          expectedSizeOf ? std::move(expectedSizeOf) : ExpectedSizeLookup(expectedSize))
    , m_athanPlayerEnd([](bool) {})
{
}

void Scheduler::setAthanPlayerEndHandler(AudioPlayer::EndHandler onEnd)
{
    m_athanPlayerEnd = onEnd ? std::move(onEnd) : AudioPlayer::EndHandler([](bool) {});
}

void Scheduler::ProcessSecond(DateTime now)
{
    CountDuaStay();
    CountBalloon();
    CountDuaInterval();
    ChangeOfDate(now);
    const int second = now.civil().second;
    if (second == kMinuteMarkSecond)
        MinuteMark();
    RunPendingShutdown();
    if (!inCheckWindow(second))
        return;

    const std::string clock = now.clockText();
    if (ScheduledShutdown(clock))
        return;
    AlertMessage(clock);
    BeforeReminder(clock);
    AfterReminder(clock);
    Athans(clock);
    ignoreFailure([&] { m_host.RunIndicator(); });
}

void Scheduler::CountBalloon()
{
    if (!m_state.balloonArmed)
        return;
    if (++m_state.balloonCountdown < kBalloonTicks)
        return;
    ignoreFailure([&] { m_ports.tray.showBalloon("", BalloonIcon::None, 10); });
    m_state.balloonCountdown = 0;
    m_state.balloonArmed = false;
}

void Scheduler::ArmBalloon()
{
    m_state.balloonCountdown = 0;
    m_state.balloonArmed = true;
}

void Scheduler::ChangeOfDate(DateTime now)
{
    // The whole part of the date-time value is the day, so 45000.1 and 45000.75 both give day
    // 45000 and only the first processed second of a new day resets the counters and reloads.
    const int today = static_cast<int>(std::trunc(now.value()));
    if (today == m_state.lastLoadedDate)
        return;
    m_state.quietMinuteCount = 0;
    m_state.desktopDone = false;
    m_state.mobileDone = false;
    // A reload that throws leaves the old date, so the next second tries again.
    m_host.ReloadDay(now);
    m_state.lastLoadedDate = today;
}

void Scheduler::MinuteMark()
{
    if (m_state.quietMinuteCount != 0 && m_state.settings.AdanOff != 0) {
        // With the athan sound off nothing ends the athan window: it goes at the second mark.
        ignoreFailure([&] {
            if (m_ports.windows.exists(WindowKind::Athan))
                m_ports.windows.takeDown(WindowKind::Athan);
        });
    }
    // The count runs 1..24 and then wraps: at 24 the increment gives 25, which resets it to 0.
    // Minutes 10 and 20 therefore come around every 25 minute marks, unless a reminder, athan or
    // shutdown sets the count to 0 sooner.
    if (++m_state.quietMinuteCount > kMaxQuietMinutes)
        m_state.quietMinuteCount = 0;
    // Each request is raised at most once a day, since only ChangeOfDate clears the done flags.
    if (!m_state.desktopDone && m_state.quietMinuteCount == kDesktopCheckMinute) {
        m_state.desktopRequest = true;
        m_host.EnableUpdateTimer();
    }
    if (!m_state.mobileDone && m_state.quietMinuteCount == kMobileCheckMinute) {
        m_state.mobileRequest = true;
        m_host.EnableUpdateTimer();
    }
}

} // namespace zelvan
