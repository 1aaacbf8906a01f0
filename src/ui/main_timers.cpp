#include "ui/main_timers.h"

#include "ui/handler_guard.h"

#include <QTime>

#include <algorithm>

namespace zelvan::ui {

MainTimers::MainTimers(Handlers handlers, QObject *parent)
    : QObject(parent)
    , m_handlers(std::move(handlers))
{
    m_secondTimer.setObjectName(QStringLiteral("secondTimer"));
    m_secondTimer.setSingleShot(true);
    m_secondTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_secondTimer, &QTimer::timeout, this, &MainTimers::onSecondTimer);

    m_startupTimer.setObjectName(QStringLiteral("startupTimer"));
    m_startupTimer.setInterval(1000);
    connect(&m_startupTimer, &QTimer::timeout, this, &MainTimers::onStartupTimer);
}

int MainTimers::delayToNextSecond(int msecIntoSecond)
{
    const int into = std::clamp(msecIntoSecond, 0, 999);
    return 1000 - into + kPastTheSecondMs;
}

void MainTimers::start()
{
    armSecondTimer();
    m_startupTimer.start();
}

void MainTimers::stopScheduler()
{
    m_secondTimer.stop();
}

void MainTimers::armSecondTimer()
{
    m_secondTimer.start(delayToNextSecond(QTime::currentTime().msec()));
}

void MainTimers::onSecondTimer()
{
    // Re-armed first: a failing tick must not stop the scheduler for the rest of the run.
    armSecondTimer();
    // Never re-entered: an event loop opened inside a tick lets this timer fire again, and the
    // seconds it would process are processed by the next tick instead.
    if (!m_handlers.second || m_inTick)
        return;
    ReportCollector reports;
    m_inTick = true;
    guarded(m_handlers.second);
    m_inTick = false;
    reports.showCollected();
}

void MainTimers::onStartupTimer()
{
    bool checked = false;
    if (m_handlers.updateCheck)
        guarded([this, &checked] { checked = m_handlers.updateCheck(); });
    if (checked || m_countdownOver) {
        m_startupTimer.stop();
        return;
    }
    bool over = false;
    guarded([this, &over] {
        if (m_handlers.countdownTick)
            over = m_handlers.countdownTick();
    });
    if (!over)
        return;
    m_countdownOver = true;
    m_startupTimer.stop();
    if (m_handlers.countdownDone)
        guarded(m_handlers.countdownDone);
}

} // namespace zelvan::ui
