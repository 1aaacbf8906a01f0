// Power off and hibernation through logind, against a private D-Bus daemon on which
// the test itself owns org.freedesktop.login1 with a fake manager.
#include "platform/logind_power.h"

#include "fake_logind.h"
#include "support/temp_dir.h"

#include <QDBusConnection>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace zelvan::test {
namespace {

using platform::LogindPower;

// Two connections to one private daemon: kLogindConnection owns org.freedesktop.login1 and serves
// m_manager, while kProgramConnection carries LogindPower's calls with a 2000 ms time-out.
class LogindPowerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_bus.address().isEmpty()) << "dbus-daemon did not start";

        m_logindBus = QDBusConnection::connectToBus(m_bus.address(), kLogindConnection);
        ASSERT_TRUE(m_logindBus.isConnected()) << m_logindBus.lastError().message().toStdString();
        // The manager lives on m_thread, so its slots can answer while LogindPower blocks the test
        // thread waiting for the reply.
        m_manager = std::make_unique<FakeLogindManager>();
        m_thread.start();
        m_manager->moveToThread(&m_thread);
        ASSERT_TRUE(m_logindBus.registerObject(QStringLiteral("/org/freedesktop/login1"),
            m_manager.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_logindBus.registerService(QStringLiteral("org.freedesktop.login1")));

        m_power = std::make_unique<LogindPower>(
            QDBusConnection::connectToBus(m_bus.address(), kProgramConnection), 2000);
    }

    // Reverse of SetUp: the program side goes first, the object is unexported and the last handle
    // to the logind connection dropped before it is disconnected, and the thread stops before the
    // manager it served is deleted.
    void TearDown() override
    {
        m_power.reset();
        QDBusConnection::disconnectFromBus(kProgramConnection);
        m_logindBus.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
        m_logindBus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(kLogindConnection);
        m_thread.quit();
        m_thread.wait();
        m_manager.reset();
    }

    // Distinct names make connectToBus open two connections; a repeated name returns the one
    // already open under it.
    static inline const QString kLogindConnection = QStringLiteral("fake-logind");
    static inline const QString kProgramConnection = QStringLiteral("zelvan-power");

    TempDir m_dir;
    // m_dir is declared first, so the folder exists before the daemon starts and is removed only
    // after it is killed.
    PrivateBus m_bus {m_dir.path()};
    QDBusConnection m_logindBus {QString()};
    QThread m_thread;
    std::unique_ptr<FakeLogindManager> m_manager;
    std::unique_ptr<LogindPower> m_power;
};

TEST_F(LogindPowerTest, HibernationIsAllowedOnlyWhenLogindSaysYes)
{
    const struct {
        const char *answer;
        bool allowed;
    } cases[] = {{"yes", true}, {"no", false}, {"na", false}, {"challenge", false}};
    for (const auto &c : cases) {
        m_manager->setCanHibernate(QString::fromLatin1(c.answer));
        // Only "yes" allows hibernation; each check is one call, four in all.
        EXPECT_EQ(m_power->canHibernate(), c.allowed) << c.answer;
    }
    EXPECT_EQ(m_manager->calls().size(), 4);
}

TEST_F(LogindPowerTest, PowerOffAndHibernateAskWithoutInteraction)
{
    EXPECT_TRUE(m_power->powerOff());
    EXPECT_TRUE(m_power->hibernate());
    // Both requests go out with interactive set to false.
    EXPECT_EQ(m_manager->calls(),
        (QStringList {QStringLiteral("PowerOff(false)"), QStringLiteral("Hibernate(false)")}));
}

TEST_F(LogindPowerTest, ARefusedCallReportsFailure)
{
    m_manager->setReply(FakeLogindManager::Reply::Error);
    EXPECT_FALSE(m_power->canHibernate());
    EXPECT_FALSE(m_power->powerOff());
    EXPECT_FALSE(m_power->hibernate());
    EXPECT_EQ(m_manager->calls().size(), 3);
}

TEST_F(LogindPowerTest, NoAnswerWithinTheTimeOutReportsFailure)
{
    m_manager->setReply(FakeLogindManager::Reply::Never);
    // Same name as the fixture's connection, so that connection is reused here with a 300 ms
    // time-out, and the manager never answers.
    LogindPower impatient(QDBusConnection::connectToBus(m_bus.address(), kProgramConnection), 300);
    EXPECT_FALSE(impatient.canHibernate());
    EXPECT_FALSE(impatient.powerOff());
}

TEST_F(LogindPowerTest, NoLogindOnTheBusReportsFailure)
{
    // The object stays exported but nobody owns the name, so calls addressed to it never reach the
    // manager.
    m_logindBus.unregisterService(QStringLiteral("org.freedesktop.login1"));
    EXPECT_FALSE(m_power->canHibernate());
    EXPECT_FALSE(m_power->powerOff());
    EXPECT_FALSE(m_power->hibernate());
    EXPECT_TRUE(m_manager->calls().isEmpty());
}

TEST(LogindPowerWithoutBus, EveryCallReportsFailure)
{
    TempDir dir;
    const QString name = QStringLiteral("zelvan-no-bus");
    {
        // The socket does not exist in the new folder, so the connection fails; the inner scope
        // ends the LogindPower before the named connection is dropped.
        LogindPower power(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=%1").arg(QString::fromStdString(dir / "none")), name));
        EXPECT_FALSE(power.canHibernate());
        EXPECT_FALSE(power.powerOff());
        EXPECT_FALSE(power.hibernate());
    }
    QDBusConnection::disconnectFromBus(name);
}

} // namespace
} // namespace zelvan::test
