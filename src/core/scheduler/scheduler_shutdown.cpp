#include "core/scheduler/scheduler.h"

#include "core/scheduler/ignore_failure.h"
#include "core/settings/settings_store.h"
#include "core/text/numbers.h"

#include <stdexcept>

namespace zelvan {

namespace {

constexpr int kShutdownBalloonSeconds = 10;
const char *const kPowerOffBalloon = "\r سيتم الآن إيقاف تشغيل جهاز الكمبيوتر \r";
const char *const kHibernateBalloon = "\r سيتم الآن إسبات  جهاز الكمبيوتر \r";

// The shutdown kind as a whole number: 0 powers off, any other number hibernates. A text
// that is no number fails like any conversion and goes to the error report.
long kindNumber(const std::string &text)
{
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value)
        throw std::invalid_argument(
            std::string("'").append(text).append("' is not a whole number"));
    return *value;
}

// A port that throws counts as one that refused.
template <class Call> bool succeeded(Call &&call)
{
    try {
        return call();
    } catch (...) {
        return false;
    }
}

} // namespace

bool Scheduler::ScheduledShutdown(const std::string &clock)
{
    const std::string &time = m_state.settings.Tim;
    if (time.empty() || time == "0" || time != clock)
        return false;
    m_state.duaStayCount = 0;
    m_state.quietMinuteCount = 0;

    if (kindNumber(m_state.settings.Shut_Hiper) == 0) {
        ignoreFailure([&] {
            m_ports.tray.showBalloon(kPowerOffBalloon, BalloonIcon::None, kShutdownBalloonSeconds);
        });
        m_pendingShutdown = PendingShutdown {PowerAction::PowerOff, kShutdownPauseSeconds};
        return false; // the tick goes on with the alert message
    }

    if (!succeeded([&] { return m_ports.power.canHibernate(); })) {
        // Tim stays: the same happens at the same time the next day.
        ignoreFailure([&] { m_ports.windows.showCannotShutDown(CannotShutDownForm::Design); });
        return false;
    }
    ignoreFailure([&] {
        m_ports.tray.showBalloon(kHibernateBalloon, BalloonIcon::None, kShutdownBalloonSeconds);
    });
    if (m_state.settings.Only_This == "0")
        ClearOneTimeShutdown();
    m_state.quietMinuteCount = 0;
    m_pendingShutdown = PendingShutdown {PowerAction::Hibernate, kShutdownPauseSeconds};
    return true;
}

void Scheduler::RunPendingShutdown()
{
    if (!m_pendingShutdown || --m_pendingShutdown->secondsLeft > 0)
        return;
    const PowerAction action = m_pendingShutdown->action;
    m_pendingShutdown.reset();

    if (action == PowerAction::Hibernate) {
        ignoreFailure(
            [&] { m_ports.tray.showBalloon("", BalloonIcon::None, kShutdownBalloonSeconds); });
        succeeded([&] { return m_ports.power.hibernate(); }); // its result is not used
        // The second goes on: its own steps (a reminder, an athan) are not lost with it.
        return;
    }
    if (m_state.settings.Only_This == "0")
        ClearOneTimeShutdown();
    if (!succeeded([&] { return m_ports.power.powerOff(); }))
        ignoreFailure([&] { m_ports.windows.showCannotShutDown(CannotShutDownForm::Failure); });
}

void Scheduler::ClearOneTimeShutdown()
{
    // A refused write goes to the error report; the time in memory then stays as the file has it.
    SettingsStore(m_settingsFile).WriteString(keys::ShutTim, "0");
    m_state.settings.Tim.assign(1, '0');
}

} // namespace zelvan
