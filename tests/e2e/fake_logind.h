#pragma once

#include <QDBusContext>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <filesystem>

namespace zelvan::test {

/// The manager object of a fake systemd-logind (org.freedesktop.login1.Manager).
/// Records each call with its argument; answers CanHibernate with a chosen text, and
/// can answer every call with an error or not at all. Thread-safe, so that it can
/// serve from its own thread while the caller's thread blocks.
class FakeLogindManager final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
    Q_DISABLE_COPY_MOVE(FakeLogindManager)

public:
    enum class Reply { Answer, Error, Never };

    FakeLogindManager() = default;

    void setCanHibernate(const QString &answer);
    void setReply(Reply reply);
    /// "CanHibernate", "PowerOff(false)", "Hibernate(true)"..., in order.
    QStringList calls() const;

public Q_SLOTS:
    QString CanHibernate();
    void PowerOff(bool interactive);
    void Hibernate(bool interactive);

private:
    void record(const QString &call);

    mutable QMutex m_mutex;
    QString m_canHibernate = QStringLiteral("yes");
    Reply m_reply = Reply::Answer;
    QStringList m_calls;
};

/// A dbus-daemon of its own, listening in `folder`; killed when the object goes
/// away, and also when the test program dies first.
class PrivateBus {
public:
    explicit PrivateBus(const std::filesystem::path &folder);
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    /// The bus address; empty when the daemon did not start.
    const QString &address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace zelvan::test
