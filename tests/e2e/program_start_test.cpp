// The program's start, run as real processes offscreen, each with a private per-user folder
// and runtime folder: a second start while a copy runs ends at once and silently; a screen
// that is not at 96 dots per inch is refused before anything is written.
#include "support/temp_dir.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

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
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
}

} // namespace
} // namespace zelvan::test
