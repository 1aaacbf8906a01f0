#include "ui/main_timers.h"

#include "ui/handler_guard.h"

#include <QTime>

#include <algorithm>

namespace zelvan::ui {

MainTimers::MainTimers(Handlers handlers, QObject *parent)
    : QObject(parent)
    , m_handlers(std::move(handlers))
{
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setSingleShot(true);
    m_timer2.setTimerType(Qt::PreciseTimer);
    connect(&m_timer2, &QTimer::timeout, this, &MainTimers::onTimer2);

    m_timer3.setObjectName(QStringLiteral("Timer3"));
    m_timer3.setInterval(1000);
    connect(&m_timer3, &QTimer::timeout, this, &MainTimers::onTimer3);
}

int MainTimers::delayToNextSecond(int msecIntoSecond)
{
    const int into = std::clamp(msecIntoSecond, 0, 999);
    return 1000 - into + kPastTheSecondMs;
}

void MainTimers::start()
{
    armTimer2();
    m_timer3.start();
}

void MainTimers::stopScheduler()
{
    m_timer2.stop();
}

void MainTimers::armTimer2()
{
    m_timer2.start(delayToNextSecond(QTime::currentTime().msec()));
}

void MainTimers::onTimer2()
{
    // Re-armed first: a failing tick must not stop the scheduler for the rest of the run.
    armTimer2();
    if (m_handlers.second)
        guarded(m_handlers.second);
}

void MainTimers::onTimer3()
{
    bool checked = false;
    if (m_handlers.updateCheck)
        guarded([this, &checked] { checked = m_handlers.updateCheck(); });
    if (checked || m_countdownOver) {
        m_timer3.stop();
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
    m_timer3.stop();
    if (m_handlers.countdownDone)
        guarded(m_handlers.countdownDone);
}

} // namespace zelvan::ui
