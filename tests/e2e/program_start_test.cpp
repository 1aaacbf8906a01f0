// The program run as real processes offscreen, each with a private per-user folder and
// runtime folder: a second start while a copy runs ends at once and silently, or shows its
// notice once that copy's exit confirmation has been shown; a screen that
// is not at 96 dots per inch is refused before anything is written; started under faketime
// a few seconds before a prayer, the program opens the athan window once, at its time.
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QTime>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace zelvan::test {
namespace {

constexpr int kWaitMs = 15000; // generous: the machine is shared

class ProgramStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_home / "data");
        std::filesystem::create_directories(m_home / "run");
        std::filesystem::permissions(m_home / "run", std::filesystem::perms::owner_all);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
        m_env.insert("XDG_DATA_HOME", QString::fromStdString((m_home / "data").string()));
        m_env.insert("XDG_RUNTIME_DIR", QString::fromStdString((m_home / "run").string()));
    }

    void TearDown() override
    {
        for (const auto &p : m_programs) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(kWaitMs);
            }
        }
    }

    QProcess &start(const QProcessEnvironment &env)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(ZELVAN_PROGRAM_DIR "/zelvan"), {});
        EXPECT_TRUE(p->waitForStarted(kWaitMs)) << p->errorString().toStdString();
        m_programs.push_back(std::move(p));
        return *m_programs.back();
    }

    std::filesystem::path userFolder() const { return m_home / "data" / "Vivivu Zuza"; }
    // Whether a start wrote the settings file or the working database (the per-user folder
    // itself is made first: it holds the lock of the running copy).
    bool wroteUserFiles() const
    {
        return std::filesystem::exists(userFolder() / "Qor_File.ini")
            || std::filesystem::exists(userFolder() / "Data_.mdb");
    }

    // Waits until the file exists (the running copy has got as far as writing it).
    static bool waitForFile(const std::filesystem::path &file)
    {
        const QDeadlineTimer deadline(kWaitMs);
        while (!std::filesystem::exists(file)) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    TempDir m_home;
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

TEST_F(ProgramStartTest, SecondStartEndsSilentlyWhileTheFirstRunsOn)
{
    QProcess &first = start(m_env);
    ASSERT_TRUE(waitForFile(userFolder() / "Qor_File.ini"));

    QProcess &second = start(m_env);
    ASSERT_TRUE(second.waitForFinished(kWaitMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());

    EXPECT_EQ(first.state(), QProcess::Running);
}

// The running copy here is the instance peer, which can be told that its exit confirmation
// has been shown; the second start is the real program, which then shows its notice and waits
// for "موافق" (offscreen nobody presses it), writing nothing.
TEST_F(ProgramStartTest, SecondStartShowsTheNoticeOnceTheExitConfirmationWasShown)
{
    QProcess peer;
    peer.setProcessEnvironment(m_env);
    peer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/instance_peer"),
        {QStringLiteral("primary")});
    ASSERT_TRUE(peer.waitForStarted(kWaitMs));
    auto nextLine = [&peer] {
        const QDeadlineTimer deadline(kWaitMs);
        while (!peer.canReadLine()) {
            if (deadline.hasExpired() || !peer.waitForReadyRead(int(deadline.remainingTime())))
                return QByteArray();
        }
        return peer.readLine().trimmed();
    };
    ASSERT_EQ(nextLine(), "primary");

    // Before the confirmation: the real second start ends at once.
    QProcess &silent = start(m_env);
    ASSERT_TRUE(silent.waitForFinished(kWaitMs));
    EXPECT_EQ(silent.exitCode(), 0);
    EXPECT_EQ(nextLine(), "brought-forward");

    peer.write("confirmation-shown\n");
    ASSERT_EQ(nextLine(), "ok");
    QProcess &noticed = start(m_env);
    EXPECT_FALSE(noticed.waitForFinished(2000)) << "the notice waits for its OK button";
    EXPECT_EQ(noticed.state(), QProcess::Running);
    EXPECT_FALSE(wroteUserFiles());

    peer.write("quit\n");
    peer.waitForFinished(kWaitMs);
}

TEST_F(ProgramStartTest, ScreenAt120DotsPerInchIsRefusedBeforeAnythingIsWritten)
{
    // Without Qt's scaling the windows would be drawn at 120 dots per inch.
    QProcessEnvironment env = m_env;
    env.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
    env.insert("QT_FONT_DPI", "120");
    QProcess &program = start(env);

    // The message box waits for the user; meanwhile nothing has been built or written.
    EXPECT_FALSE(program.waitForFinished(1500));
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_FALSE(wroteUserFiles());
}

// libfaketime, preloaded straight into the program (the faketime wrapper would run it as a
// child that outlives a killed wrapper); empty when it is not installed.
QString fakeTimeLibrary()
{
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString &arch : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = lib.filePath(arch + QStringLiteral("/faketime/libfaketime.so.1"));
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

// The noon time ("hh:nn") of the first-start city on a day, as the terminal companion reads it
// from the same database and defaults.
QString noonOf(const QProcessEnvironment &env, const QString &date)
{
    QProcess times;
    times.setProcessEnvironment(env);
    times.start(QStringLiteral(ZELVAN_PROGRAM_DIR "/zelvan-times"),
        {QStringLiteral("today"), QStringLiteral("--date"), date, QStringLiteral("--json")});
    if (!times.waitForFinished(kWaitMs) || times.exitCode() != 0)
        return {};
    const QJsonObject today = QJsonDocument::fromJson(times.readAllStandardOutput()).object();
    return today[QStringLiteral("times")][QStringLiteral("dhuhr")][QStringLiteral("time")]
        .toString();
}

// The athan window advances the muezzin rotation in the settings file when it opens, so the
// file tells from outside when an athan was announced, and how often.
TEST_F(ProgramStartTest, TheNoonAthanOpensOnceAtItsTime)
{
    const QString fakeTime = fakeTimeLibrary();
    if (fakeTime.isEmpty())
        GTEST_SKIP() << "libfaketime is not installed";
    const QString noon = noonOf(m_env, QStringLiteral("2026-12-15"));
    ASSERT_EQ(noon.size(), 5) << "no noon time from zelvan-times";
    const QTime athan = QTime::fromString(noon, QStringLiteral("hh:mm"));
    // The clock starts ten seconds before the athan and runs on; timers keep the real clock.
    QProcessEnvironment env = m_env;
    env.insert("LD_PRELOAD", fakeTime);
    env.insert("FAKETIME",
        QStringLiteral("@2026-12-15 ") + athan.addSecs(-10).toString(QStringLiteral("hh:mm:ss")));
    env.insert("DONT_FAKE_MONOTONIC", "1");

    QElapsedTimer sinceStart;
    sinceStart.start();
    start(env);
    const std::filesystem::path settings = userFolder() / "Qor_File.ini";
    ASSERT_TRUE(waitForFile(settings));

    // The first start writes muezzin 1 with rotation on; the athan moves it to 2.
    auto muezzin = [&settings] {
        QFile file(QString::fromStdString(settings.string()));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        const QByteArray text = file.readAll();
        const qsizetype section = text.indexOf("[Adan]");
        const qsizetype key = text.indexOf("Number=", section);
        return section < 0 || key < 0 ? QByteArray() : text.mid(key + 7, 1);
    };
    EXPECT_EQ(muezzin(), "1");
    const QDeadlineTimer deadline(kWaitMs + 10000);
    while (muezzin() != "2" && !deadline.hasExpired())
        QThread::msleep(50);
    ASSERT_EQ(muezzin(), "2") << "no athan within the wait";
    // Not before its time: the program's clock started ten seconds before it.
    EXPECT_GE(sinceStart.elapsed(), 8000);

    // Once: the following seconds of the same minute announce nothing more.
    QThread::msleep(4000);
    EXPECT_EQ(muezzin(), "2");
}

} // namespace
} // namespace zelvan::test
