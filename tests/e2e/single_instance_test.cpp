// One running copy per user: real processes (tests/programs/instance_peer) play the
// running copy and the second starts, each in a private runtime folder.
#include "platform/single_instance.h"

#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace zelvan::test {
namespace {

using platform::SingleInstance;

// Every wait on a peer is bounded by this: starting it, reading one line, and its end. A second
// start's wait is this plus its own timeout.
constexpr int kWaitMs = 15000; // generous: the machine is shared

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
public:
    // The variable's presence and old value are read before it is overwritten, so the destructor
    // can tell "was unset" from "was set to an empty value".
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    // Restores the old value only if the variable existed; otherwise it removes it, so a variable
    // that was absent does not linger as an empty one.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // Copying is deleted so that no two objects restore the same variable.
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    // Only the pointer is kept, not the text: the name passed in must outlive the object, as the
    // string literals used here do.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// Each test gets fresh runtime and data folders. Every peer it starts sees them through
// XDG_RUNTIME_DIR and XDG_DATA_HOME in m_env.
class SingleInstanceTest : public ::testing::Test {
protected:
    // The environment is copied from the test process and only the two XDG folders are replaced,
    // so peers inherit everything else unchanged.
    void SetUp() override
    {
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_runtime.path()));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(m_data.path()));
    }

    // A peer still running (a hung primary, say) is killed and waited for. Each pid a peer
    // reported for a program it started is then sent SIGKILL, since killing the peer does not end
    // it.
    void TearDown() override
    {
        for (const auto &p : m_peers) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(kWaitMs);
            }
        }
        for (qint64 pid : m_children)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }

    // The peer is run from the test binary's own folder with the fixture's environment. Its error
    // output goes straight to the test's, and its standard output is kept for nextLine. m_peers
    // owns the process behind a unique_ptr, so the reference returned stays valid while later
    // peers are added.
    QProcess &start(const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationDirPath() + QStringLiteral("/instance_peer"), args);
        EXPECT_TRUE(p->waitForStarted(kWaitMs)) << p->errorString().toStdString();
        m_peers.push_back(std::move(p));
        return *m_peers.back();
    }

    // The next line the peer prints; "" when none comes in time.
    static std::string nextLine(QProcess &p)
    {
        // One deadline covers the whole wait. waitForReadyRead gets only the time left, so a peer
        // that sends partial lines still returns "" after kWaitMs at most.
        const QDeadlineTimer deadline(kWaitMs);
        while (!p.canReadLine()) {
            // waitForReadyRead also fails when the peer has ended without a full line; that gives
            // "" too.
            if (deadline.hasExpired() || !p.waitForReadyRead(int(deadline.remainingTime())))
                return {};
        }
        return p.readLine().trimmed().toStdString();
    }

    // Runs a second start to its end and returns what it printed.
    std::vector<std::string> secondStart(int timeoutMs = 5000)
    {
        // The peer gets its own answer timeout as the second argument. The wait for its end adds
        // kWaitMs on top to cover its start-up.
        QProcess &p = start({QStringLiteral("second"), QString::number(timeoutMs)});
        EXPECT_TRUE(p.waitForFinished(kWaitMs + timeoutMs));
        std::vector<std::string> lines;
        // Output is read only after the peer ended. Empty pieces, such as the one after the final
        // newline, are dropped.
        for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                lines.push_back(line.toStdString());
        }
        return lines;
    }

    // The path is computed in the test process with the same title and data folder, under the
    // fixture's runtime folder. ScopedEnv puts the test process's own XDG_RUNTIME_DIR back
    // afterwards.
    QString socketPath() const
    {
        const ScopedEnv env("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_runtime.path()));
        return SingleInstance("Zelvan - الإصدار الثالث 3.3", dataFolder()).socketPath();
    }
    std::filesystem::path dataFolder() const { return m_data / "Vivivu Zuza"; }

    using Lines = std::vector<std::string>;
    TempDir m_runtime;
    TempDir m_data;
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_peers;
    std::vector<qint64> m_children;
};

// Before the primary is told the exit confirmation was shown, a second start gets "shown" and
// brings the primary forward. After it, each second start gets "notice" instead.
TEST_F(SingleInstanceTest, SecondStartIsSilentUntilTheExitConfirmationWasShown)
{
    QProcess &primary = start({QStringLiteral("primary")});
    ASSERT_EQ(nextLine(primary), "primary");

    EXPECT_EQ(secondStart(), (Lines {"answer shown", "silent"}));
    EXPECT_EQ(nextLine(primary), "brought-forward");

    // The peer answers "ok" once it has taken the command, so the second starts that follow see
    // the new state.
    primary.write("confirmation-shown\n");
    ASSERT_EQ(nextLine(primary), "ok");
    EXPECT_EQ(secondStart(), (Lines {"answer notice", "notice"}));
    EXPECT_EQ(secondStart(), (Lines {"answer notice", "notice"}));

    // The running copy was not brought forward again and is still running.
    primary.write("quit\n");
    ASSERT_TRUE(primary.waitForFinished(kWaitMs));
    EXPECT_EQ(primary.exitCode(), 0);
    // Empty remaining output shows that no further "brought-forward" was printed for the two
    // notice answers.
    EXPECT_EQ(primary.readAllStandardOutput().trimmed().toStdString(), "");
}

TEST_F(SingleInstanceTest, AKilledCopyDoesNotBlockTheNextOne)
{
    // The killed copy leaves its socket file behind and a program it started (a
    // browser, say) still running: neither may hold the next start back.
    QProcess &first = start({QStringLiteral("primary"), QStringLiteral("--spawn-child")});
    ASSERT_EQ(nextLine(first), "primary");
    // The peer's second line is "child <pid>". The rfind at position 0 checks the prefix, and
    // substr(6) skips it, e.g. "child 4242" gives 4242, which TearDown kills.
    const std::string child = nextLine(first);
    ASSERT_EQ(child.rfind("child ", 0), 0u) << child;
    m_children.push_back(std::stoll(child.substr(6)));
    // QProcess::kill ends the peer without cleanup, which is why its socket file is expected to
    // remain.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(kWaitMs));
    EXPECT_TRUE(QFileInfo::exists(socketPath()));

    QProcess &next = start({QStringLiteral("primary")});
    ASSERT_EQ(nextLine(next), "primary");
    EXPECT_EQ(secondStart(), (Lines {"answer shown", "silent"}));
    EXPECT_EQ(nextLine(next), "brought-forward");
}

TEST_F(SingleInstanceTest, AHungCopyStillKeepsTheSecondStartFromRunning)
{
    QProcess &primary = start({QStringLiteral("primary")});
    ASSERT_EQ(nextLine(primary), "primary");
    // After "hang" the primary no longer answers. A second start with an 800 ms timeout then
    // reports no answer and shows its notice.
    primary.write("hang\n");
    ASSERT_EQ(nextLine(primary), "hanging");

    EXPECT_EQ(secondStart(800), (Lines {"no-answer", "notice"}));
}

TEST_F(SingleInstanceTest, StartsAtTheSameTimeGiveExactlyOneRunningCopy)
{
    // The pointers stay valid as m_peers grows, because it holds unique_ptrs.
    std::vector<QProcess *> starts;
    for (int i = 0; i < 4; ++i)
        starts.push_back(&start({QStringLiteral("primary")}));
    int primaries = 0;
    for (QProcess *p : starts) {
        const std::string first = nextLine(*p);
        EXPECT_TRUE(first == "primary" || first == "not-primary") << first;
        // The comparison's bool adds 1 only for a peer that became primary.
        primaries += first == "primary";
    }
    EXPECT_EQ(primaries, 1);
    EXPECT_EQ(secondStart(), (Lines {"answer shown", "silent"}));
}

// Two copies started with different runtime folders would otherwise run on one settings file:
// the lock lives in the data folder, and the second start, which cannot reach the running
// copy's socket, ends with its notice.
TEST_F(SingleInstanceTest, TheLockFollowsTheDataFolderNotTheRuntimeFolder)
{
    QProcess &primary = start({QStringLiteral("primary")});
    ASSERT_EQ(nextLine(primary), "primary");
    EXPECT_TRUE(
        QFileInfo(SingleInstance("Zelvan - الإصدار الثالث 3.3", dataFolder()).lockFilePath())
            .absolutePath()
            .endsWith(QStringLiteral("/Vivivu Zuza")));

    TempDir otherRuntime;
    // Changing m_env affects only peers started from now on; the running primary keeps its
    // folders.
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(otherRuntime.path()));
    EXPECT_EQ(secondStart(800), (Lines {"no-answer", "notice"}));

    // Another data folder is another user's program: it runs.
    TempDir otherData;
    // Now both XDG folders differ from the primary's, so the new peer finds no lock held and
    // becomes primary.
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(otherData.path()));
    QProcess &other = start({QStringLiteral("primary")});
    EXPECT_EQ(nextLine(other), "primary");
}

// Only the exact answer "shown" keeps the notice away; no answer, an empty one, "notice" or
// "Shown" all show it. answerRequest brings the copy forward only for "show" before the
// confirmation, so the counter ends at 1.
TEST(SingleInstanceProtocol, SecondStartShowsTheNoticeUnlessTheAnswerIsShown)
{
    EXPECT_FALSE(platform::secondStartShowsNotice(std::string("shown")));
    for (const std::optional<std::string> &answer :
        {std::optional<std::string>(), std::optional<std::string>("notice"),
            std::optional<std::string>(""), std::optional<std::string>("Shown")})
        EXPECT_TRUE(platform::secondStartShowsNotice(answer)) << answer.value_or("(none)");

    int broughtForward = 0;
    const auto forward = [&broughtForward] { ++broughtForward; };
    EXPECT_EQ(platform::answerRequest("show", false, forward), "shown");
    EXPECT_EQ(platform::answerRequest("show", true, forward), "notice");
    EXPECT_EQ(platform::answerRequest("quit", false, forward), "");
    EXPECT_EQ(broughtForward, 1);
}

TEST(SingleInstanceNames, DependOnTheTitleAndTheDataFolder)
{
    TempDir runtime;
    TempDir data;
    const ScopedEnv env("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.path()));
    const SingleInstance a("Zelvan - الإصدار الثالث 3.3", data.path());
    // Appending "." and an empty element must give the same names as the plain folder.
    const SingleInstance b("Zelvan - الإصدار الثالث 3.3", data / "." / "");
    // A title made of path elements must still give a lock file directly in the data folder
    // (checked below: no '/' after the prefix).
    const SingleInstance other("../../etc/passwd", data.path());
    const SingleInstance otherFolder("Zelvan - الإصدار الثالث 3.3", data / "elsewhere");

    EXPECT_EQ(a.lockFilePath(), b.lockFilePath());
    EXPECT_EQ(a.socketPath(), b.socketPath());
    EXPECT_NE(a.lockFilePath(), other.lockFilePath());
    // The socket name depends on the data folder as well as the title.
    EXPECT_NE(a.socketPath(), otherFolder.socketPath());
    const QString dataPrefix = QString::fromStdString(data.path().string()) + QLatin1Char('/');
    const QString runtimePrefix
        = QString::fromStdString(runtime.path().string()) + QLatin1Char('/');
    for (const SingleInstance *s : {&a, &other}) {
        EXPECT_TRUE(s->lockFilePath().startsWith(dataPrefix)) << s->lockFilePath().toStdString();
        EXPECT_FALSE(s->lockFilePath().mid(dataPrefix.size()).contains(QLatin1Char('/')));
        EXPECT_TRUE(s->socketPath().startsWith(runtimePrefix)) << s->socketPath().toStdString();
        EXPECT_FALSE(s->socketPath().mid(runtimePrefix.size()).contains(QLatin1Char('/')));
    }
}

} // namespace
} // namespace zelvan::test
