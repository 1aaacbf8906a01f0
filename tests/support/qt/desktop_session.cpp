/*
 * Starts Xvfb and dbus-daemon as child processes, each of which signals readiness by printing one
 * line on standard output. startAndReadLine waits for that line, stores a reason in m_why on
 * failure, and ends a half-started process. environment points child programs at the started
 * display and bus. The destructor ends the bus first, then the screen, and outputOf runs a
 * one-shot program under a timeout.
 */
#include "support/qt/desktop_session.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

namespace zelvan::test {

namespace {

// Milliseconds a started program has to print its first line.
constexpr int kStartMs = 15000;

// Asks the process to terminate, waits 3 seconds, then kills it and waits 3 more; a process that
// is not running is left alone.
void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

DesktopSession::~DesktopSession()
{
    end(m_bus);
    end(m_screen);
}

QString DesktopSession::startAndReadLine(
    QProcess &process, const QString &program, const QStringList &args)
{
    // Searches PATH first, so a missing program is reported as not installed rather than as a
    // start timeout.
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        m_why = program + QStringLiteral(" is not installed");
        return {};
    }
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Standard error is discarded, so the line read comes from standard output alone.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    const QDeadlineTimer deadline(kStartMs);
    // waitForReadyRead can return with part of a line, so the loop keeps waiting until a whole
    // line is there.
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning
            || !process.waitForReadyRead(int(deadline.remainingTime()))) {
            // A line can arrive together with the exit or the timeout, so it is checked once more
            // before giving up.
            if (process.canReadLine())
                break;
            m_why = program + QStringLiteral(" did not start");
            end(process);
            return {};
        }
    }
    // Drops the trailing newline: Xvfb printing "99\n" gives "99", which becomes display ":99".
    return QString::fromUtf8(process.readLine().trimmed());
}

bool DesktopSession::startScreen()
{
    // -displayfd 1: Xvfb picks a free display number and prints it once it accepts clients.
    const QString number = startAndReadLine(m_screen, QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp")});
    if (number.isEmpty())
        return false;
    m_display = QStringLiteral(":") + number;
    return true;
}

bool DesktopSession::startSessionBus()
{
    m_busAddress = startAndReadLine(m_bus, QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1")});
    return !m_busAddress.isEmpty();
}

QProcessEnvironment DesktopSession::environment(QProcessEnvironment base) const
{
    // Removes the caller's platform and Wayland settings so Qt programs use this X display.
    base.remove(QStringLiteral("QT_QPA_PLATFORM"));
    base.remove(QStringLiteral("WAYLAND_DISPLAY"));
    base.remove(QStringLiteral("XDG_SESSION_TYPE"));
    base.insert(QStringLiteral("DISPLAY"), m_display);
    // Without a started bus, the address already in base stays as it is.
    if (!m_busAddress.isEmpty())
        base.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    return base;
}

QString outputOf(const QString &program, const QStringList &args,
    const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    // On timeout the program is killed and the result is empty, the same as a program that printed
    // nothing.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(3000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zelvan::test
