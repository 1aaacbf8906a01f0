#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace zelvan::ui {

/// The main window's two timers.
///
/// The second timer, the scheduler's timer, fires just after every whole second of the wall clock:
/// it is a precise single-shot timer re-armed after each tick for the next second, so the program
/// sees each second once even when a tick comes late. A scheduler tick is never re-entered, and the
/// error reports raised during it (by any window it opens, too) show after it. The start-up timer
/// ticks every 1000 ms for the start-up countdown; when a tick says the countdown is over it stops
/// and the countdown's end runs. Started again later, each of its ticks runs a requested update
/// check first and then stops it; once the countdown is over a tick with no check requested only
/// stops it, so a restart never counts on into the du'a window's stay or minimizes the main window.
/// Every call runs inside the handler guard.
class MainTimers final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainTimers)

public:
    struct Handlers {
        std::function<void()> second; // one tick of the scheduler
        std::function<bool()> countdownTick; // true when the countdown is over
        std::function<void()> countdownDone; // then: the window goes to the tray
        std::function<bool()> updateCheck = {}; // true when an update check was requested
    };

    /// How long after a whole second the second timer fires.
    static constexpr int kPastTheSecondMs = 15;

    explicit MainTimers(Handlers handlers, QObject *parent = nullptr);

    /// Enables both timers (the end of the show sequence).
    void start();
    /// Stops the scheduler's timer (the confirmed exit).
    void stopScheduler();
    /// Starts the start-up timer again (after the countdown, for an update check).
    void restartStartupTimer() { m_startupTimer.start(); }

    QTimer &secondTimer() { return m_secondTimer; }
    QTimer &startupTimer() { return m_startupTimer; }

    /// Milliseconds from a time `msecIntoSecond` past a whole second to kPastTheSecondMs past
    /// the next one.
    static int delayToNextSecond(int msecIntoSecond);

private:
    void onSecondTimer();
    void onStartupTimer();
    void armSecondTimer();

    Handlers m_handlers;
    bool m_inTick = false;
    bool m_countdownOver = false;
    QTimer m_secondTimer;
    QTimer m_startupTimer;
};

} // namespace zelvan::ui
