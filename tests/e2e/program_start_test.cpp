// The program run as real processes offscreen, each with a private per-user folder and
// runtime folder: a second start while a copy runs ends at once and silently, or shows its
// notice once that copy's exit confirmation has been shown; a screen that
// is not at 96 dots per inch is refused before anything is written; started under faketime
// a few seconds before a prayer, the program opens the athan window once, at its time. The
// main cases run both in the build tree and in an installed layout (`cmake --install` into a
// temporary prefix, the program folder in share/zelvan).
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
#include <QStandardPaths>
#include <QThread>
#include <QTime>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace zelvan::test {
namespace {

constexpr int kWaitMs = 15000; // generous: the machine is shared

enum class Layout { BuildTree, Installed };

// The folder of the executables: the build tree's, or bin/ of a temporary prefix into which
// the build is installed once for the test program.
class InstalledPrefix {
public:
    static const std::filesystem::path &binFolder(Layout layout)
    {
        static const std::filesystem::path buildTree = ZELVAN_PROGRAM_DIR;
        if (layout == Layout::BuildTree)
            return buildTree;
        static InstalledPrefix installed;
        return installed.m_bin;
    }

private:
    InstalledPrefix()
    {
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(ZELVAN_CMAKE_COMMAND),
            {QStringLiteral("--install"), QStringLiteral(ZELVAN_BUILD_DIR),
                QStringLiteral("--prefix"), QString::fromStdString(m_prefix.path().string())});
        if (!install.waitForFinished(120000) || install.exitCode() != 0)
            ADD_FAILURE() << "cmake --install failed: " << install.readAll().toStdString();
        m_bin = m_prefix.path() / "bin";
    }
    TempDir m_prefix;
    std::filesystem::path m_bin;
};

class ProgramStartTest : public ::testing::TestWithParam<Layout> {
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
        p->start(QString::fromStdString((binFolder() / "zelvan").string()), {});
        EXPECT_TRUE(p->waitForStarted(kWaitMs)) << p->errorString().toStdString();
        m_programs.push_back(std::move(p));
        return *m_programs.back();
    }

    std::filesystem::path userFolder() const { return m_home / "data" / "Vivivu Zuza"; }
    static std::filesystem::path binFolder()
    {
        // Tests that are not parameterised run in the build tree.
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        return InstalledPrefix::binFolder(
            info->value_param() != nullptr ? GetParam() : Layout::BuildTree);
    }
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

TEST_P(ProgramStartTest, SecondStartEndsSilentlyWhileTheFirstRunsOn)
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
QString noonOf(
    const std::filesystem::path &binFolder, const QProcessEnvironment &env, const QString &date)
{
    QProcess times;
    times.setProcessEnvironment(env);
    times.start(QString::fromStdString((binFolder / "zelvan-times").string()),
        {QStringLiteral("today"), QStringLiteral("--date"), date, QStringLiteral("--json")});
    if (!times.waitForFinished(kWaitMs) || times.exitCode() != 0)
        return {};
    const QJsonObject today = QJsonDocument::fromJson(times.readAllStandardOutput()).object();
    return today[QStringLiteral("times")][QStringLiteral("dhuhr")][QStringLiteral("time")]
        .toString();
}

// The athan window advances the muezzin rotation in the settings file when it opens, so the
// file tells from outside when an athan was announced, and how often.
TEST_P(ProgramStartTest, TheNoonAthanOpensOnceAtItsTime)
{
    const QString fakeTime = fakeTimeLibrary();
    if (fakeTime.isEmpty())
        GTEST_SKIP() << "libfaketime is not installed";
    const QString noon = noonOf(binFolder(), m_env, QStringLiteral("2026-12-15"));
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

INSTANTIATE_TEST_SUITE_P(Layouts, ProgramStartTest,
    ::testing::Values(Layout::BuildTree, Layout::Installed),
    [](const ::testing::TestParamInfo<Layout> &info) {
        return info.param == Layout::BuildTree ? "BuildTree" : "Installed";
    });

// What the desktop reads from an installed program: the menu and autostart entries and the
// AppStream description pass their validators (installed by `scripts/install-deps.sh
// --package`), and the menu entry names the window class the main window carries.
TEST(InstalledLayoutTest, DesktopEntriesAndMetainfoPassTheirValidators)
{
    const std::filesystem::path prefix
        = InstalledPrefix::binFolder(Layout::Installed).parent_path();
    const std::filesystem::path menuEntry = prefix / "share/applications/zelvan.desktop";
    const std::filesystem::path autostart = prefix / "etc/xdg/autostart/zelvan.desktop";
    const std::filesystem::path metainfo
        = prefix / "share/metainfo/com.vivivuzuza.Zelvan.metainfo.xml";
    for (const auto &file : {menuEntry, autostart, metainfo})
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "share/zelvan/Data_"));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(prefix / "share/icons/hicolor/scalable/apps/zelvan.svg"));

    const std::string entry = readBytes(menuEntry);
    EXPECT_NE(entry.find("\nStartupWMClass=zelvan\n"), std::string::npos);
    EXPECT_NE(entry.find("\nCategories=Utility;Clock;\n"), std::string::npos);
    const std::string autostartEntry = readBytes(autostart);
    EXPECT_NE(autostartEntry.find("\nX-GNOME-Autostart-Delay="), std::string::npos);
    EXPECT_NE(autostartEntry.find("\nX-LXQt-Need-Tray=true\n"), std::string::npos);

    auto run = [](const QString &program, const QStringList &args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(kWaitMs))
            return std::make_pair(-1, QString());
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAll()));
    };
    auto path
        = [](const std::filesystem::path &file) { return QString::fromStdString(file.string()); };
    if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("appstreamcli")).isEmpty())
        GTEST_SKIP() << "desktop-file-validate or appstreamcli is not installed";
    for (const auto &file : {menuEntry, autostart}) {
        const auto [status, output] = run(QStringLiteral("desktop-file-validate"), {path(file)});
        EXPECT_EQ(status, 0) << output.toStdString();
        EXPECT_TRUE(output.isEmpty()) << output.toStdString();
    }
    const auto [status, output] = run(QStringLiteral("appstreamcli"),
        {QStringLiteral("validate"), QStringLiteral("--no-net"), path(metainfo)});
    EXPECT_EQ(status, 0) << output.toStdString();
}

// An installed executable without its program folder (neither Data_ beside it nor
// ../share/zelvan): both programs say so and write nothing.
TEST_F(ProgramStartTest, WithoutTheProgramFolderBothProgramsSaySoAndWriteNothing)
{
    const std::filesystem::path bin = m_home / "bare" / "bin";
    std::filesystem::create_directories(bin);
    for (const char *name : {"zelvan", "zelvan-times"})
        std::filesystem::copy_file(std::filesystem::path(ZELVAN_PROGRAM_DIR) / name, bin / name);

    QProcess times;
    times.setProcessEnvironment(m_env);
    times.start(QString::fromStdString((bin / "zelvan-times").string()), {});
    ASSERT_TRUE(times.waitForFinished(kWaitMs));
    EXPECT_EQ(times.exitCode(), 1);
    const QString timesError = QString::fromUtf8(times.readAllStandardError());
    EXPECT_TRUE(timesError.contains(QStringLiteral("cannot read the prayer-time database")));
    EXPECT_TRUE(timesError.contains(QStringLiteral("share/zelvan"))) << timesError.toStdString();

    // The desktop program says it on stderr and in the reinstall notice, which waits for its OK.
    QProcess program;
    program.setProcessEnvironment(m_env);
    program.start(QString::fromStdString((bin / "zelvan").string()), {});
    ASSERT_TRUE(program.waitForStarted(kWaitMs));
    const QDeadlineTimer deadline(kWaitMs);
    QByteArray error;
    while (!error.contains('\n') && !deadline.hasExpired()) {
        program.waitForReadyRead(200);
        error += program.readAllStandardError();
    }
    EXPECT_TRUE(error.contains("Data_")) << error.toStdString();
    EXPECT_TRUE(error.contains((m_home / "bare" / "share" / "zelvan").string().c_str()));
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
    program.kill();
    program.waitForFinished(kWaitMs);
}

} // namespace
} // namespace zelvan::test
