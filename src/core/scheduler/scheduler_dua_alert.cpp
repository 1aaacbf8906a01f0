#include "core/scheduler/scheduler.h"

#include "core/scheduler/ignore_failure.h"

#include <cstdint>

namespace zelvan {

namespace {

// The interval count falls back to 0 above this, so a Duration of 0 still pops up.
constexpr int kMaxDuaInterval = 3650;
constexpr int kDuaTopEdge = 10;
constexpr int kDuaBottomMargin = 220;
constexpr int kAlertBalloonSeconds = 10;

} // namespace

void Scheduler::CountDuaStay()
{
    if (!m_state.duaShown || m_state.duaPinned)
        return;
    // The stay is counted in eight bits, as the setting it is compared with.
    m_state.duaStayCount = static_cast<std::uint8_t>(m_state.duaStayCount + 1);
    if (m_state.duaStayCount != m_state.settings.STYTim)
        return;
    ignoreFailure([&] { m_ports.windows.takeDown(WindowKind::Dua); });
    m_state.duaStayCount = 0;
    m_state.duaShown = false;
}

void Scheduler::CountDuaInterval()
{
    if (m_state.settings.STYTim == 0 || m_state.duaPinned)
        return;
    if (++m_state.duaIntervalCount > kMaxDuaInterval)
        m_state.duaIntervalCount = 0;
    if (m_state.duaIntervalCount != m_state.settings.Duration)
        return;
    m_state.duaShown = true;
    m_state.duaStayCount = 0;
    m_state.duaIntervalCount = 0;
    ignoreFailure([&] { m_ports.windows.takeDown(WindowKind::Dua); });
    ignoreFailure([&] {
        const int top = m_state.settings.VPos == "0"
            ? kDuaTopEdge
            : m_ports.windows.screenHeight() - kDuaBottomMargin;
        m_ports.windows.openDuaWindow(top);
    });
}

void Scheduler::AlertMessage(const std::string &clock)
{
    const std::string &time = m_state.settings.Tm;
    if (time.empty() || time == "0" || time != clock)
        return;
    m_state.duaStayCount = 0;
    m_state.balloonArmed = true; // the count goes on from where it stood
    PlayOnSecondaryPlayer("Tick.mp3");
    ignoreFailure([&] {
        m_ports.tray.showBalloon(
            "\r" + m_state.settings.Sub + "\r", BalloonIcon::None, kAlertBalloonSeconds);
    });
}

} // namespace zelvan
