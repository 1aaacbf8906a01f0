/*
 * Reaches logind's Manager interface over D-Bus for the three power requests. Every public method
 * goes through callManager, which refuses at once without a connection and otherwise makes one
 * blocking call bounded by m_timeoutMs. A request counts as done only when a method reply comes
 * back, so error replies, time-outs and the missing bus all give false.
 */
#include "platform/logind_power.h"

#include <QDBusMessage>
#include <QVariant>

namespace zelvan::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

LogindPower::LogindPower()
    : LogindPower(QDBusConnection::systemBus())
{
}

LogindPower::LogindPower(const QDBusConnection &bus, int timeoutMs)
    : m_bus(bus)
    , m_timeoutMs(timeoutMs)
{
}

QDBusMessage LogindPower::callManager(const QString &method, const QVariantList &arguments)
{
    if (!m_bus.isConnected())
        return QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("no system bus"));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments(arguments);
    // Blocks without running the event loop, so that no timer tick runs in the middle
    // of a scheduled shutdown.
    return m_bus.call(call, QDBus::Block, m_timeoutMs);
}

bool LogindPower::canHibernate()
{
    const QDBusMessage reply = callManager(QStringLiteral("CanHibernate"), {});
    // The answer must be exactly one argument; anything else is taken as no.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return false;
    const QVariant answer = reply.arguments().constFirst();
    // Only the string "yes" counts; any other string or a value of another type gives false.
    return answer.metaType().id() == QMetaType::QString
        && answer.toString() == QStringLiteral("yes");
}

bool LogindPower::hibernate()
{
    // The single false argument is the interactive flag, so logind does not ask for authorisation.
    return callManager(QStringLiteral("Hibernate"), {false}).type() == QDBusMessage::ReplyMessage;
}

bool LogindPower::powerOff()
{
    return callManager(QStringLiteral("PowerOff"), {false}).type() == QDBusMessage::ReplyMessage;
}

} // namespace zelvan::platform
