#pragma once

#include "core/ports.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariantList>

namespace zelvan::platform {

/// Power off and hibernation through systemd-logind (org.freedesktop.login1.Manager)
/// on the system bus. Calls never ask the user for authorisation (interactive =
/// false); a refused call, an error reply, a missing bus or no answer within the
/// time-out all report false.
class LogindPower final : public Power {
public:
    static constexpr int kDefaultTimeoutMs = 5000;

    /// Talks to logind on the system bus.
    LogindPower();
    /// Talks to logind on the given connection (a private bus in tests).
    explicit LogindPower(const QDBusConnection &bus, int timeoutMs = kDefaultTimeoutMs);

    /// True when logind's CanHibernate answers "yes".
    bool canHibernate() override;
    /// Hibernate(false): true when logind accepted the request.
    bool hibernate() override;
    /// PowerOff(false): true when logind accepted the request.
    bool powerOff() override;

private:
    QDBusMessage callManager(const QString &method, const QVariantList &arguments);

    QDBusConnection m_bus;
    int m_timeoutMs;
};

} // namespace zelvan::platform
