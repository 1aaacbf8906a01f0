/*
 * Test doubles for the power tests: a logind manager exported on D-Bus whose slots log each call
 * and then answer, fail with AccessDenied, or leave the call unanswered, and a private dbus-daemon
 * whose address the tests connect to. The setters and calls() run on the test thread while the
 * slots run on the thread serving the bus, so every member is used under m_mutex.
 */
#include "fake_logind.h"

#include <QDBusError>

#include <csignal>
#include <fstream>
#include <sys/prctl.h>

namespace zelvan::test {

void FakeLogindManager::setCanHibernate(const QString &answer)
{
    QMutexLocker lock(&m_mutex);
    m_canHibernate = answer;
}

void FakeLogindManager::setReply(Reply reply)
{
    QMutexLocker lock(&m_mutex);
    m_reply = reply;
}

QStringList FakeLogindManager::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

// record() takes m_mutex itself and QMutex is not recursive, so it must run before this lock is
// taken.
QString FakeLogindManager::CanHibernate()
{
    record(QStringLiteral("CanHibernate"));
    QMutexLocker lock(&m_mutex);
    return m_canHibernate;
}

void FakeLogindManager::PowerOff(bool interactive)
{
    record(QStringLiteral("PowerOff(%1)").arg(interactive ? "true" : "false"));
}

void FakeLogindManager::Hibernate(bool interactive)
{
    record(QStringLiteral("Hibernate(%1)").arg(interactive ? "true" : "false"));
}

// sendErrorReply and setDelayedReply act on the call being delivered; with either, the slot's
// return value is not sent, and with Never the caller waits out its own time-out.
void FakeLogindManager::record(const QString &call)
{
    QMutexLocker lock(&m_mutex);
    m_calls << call;
    if (m_reply == Reply::Error)
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Access denied"));
    else if (m_reply == Reply::Never)
        setDelayedReply(true); // and never answer
}

PrivateBus::PrivateBus(const std::filesystem::path &folder)
{
    // A system-type bus listening on a socket it makes in folder, whose policy lets any user own
    // any name, so the test can own org.freedesktop.login1.
    const std::filesystem::path config = folder / "bus.conf";
    std::ofstream(config)
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>system</type>\n"
           "  <listen>unix:dir="
        << folder.string()
        << "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow user=\"*\"/>\n"
           "    <allow own=\"*\"/>\n"
           "    <allow send_destination=\"*\"/>\n"
           "    <allow receive_sender=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
    // Runs in the forked child, so the kernel kills dbus-daemon when the test process dies.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.start(QStringLiteral("dbus-daemon"),
        {QStringLiteral("--config-file=%1").arg(QString::fromStdString(config)),
            QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(10000))
        return;
    // --print-address writes the address as the first stdout line; the loop stops once a whole
    // line is buffered or ten seconds pass without output.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) { }
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
}

PrivateBus::~PrivateBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished(10000);
    }
}

} // namespace zelvan::test
