// The main window as a screen reader reads it: the real program on a private X display and
// session bus, with Qt's AT-SPI bridge on, and the accessible tree read over AT-SPI by
// pyatspi. The city, the six times with their names and the two indicator lines are there in
// Arabic. Skipped, saying why, where the display, the bus or pyatspi cannot be had.
#include "support/qt/desktop_session.h"
#include "support/temp_dir.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kTreeScript = QStringLiteral(ZELVAN_SOURCE_DIR "/tests/e2e/accessible_tree.py");

// The first-start city's day as the terminal companion reads it from the same files.
QJsonObject todayOf(const QProcessEnvironment &env)
{
    const QString out = outputOf(QStringLiteral(ZELVAN_PROGRAM_DIR "/zelvan-times"),
        {QStringLiteral("today"), QStringLiteral("--json")}, env);
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

TEST(Accessibility, AScreenReaderReadsTheCityTheSixTimesAndTheIndicator)
{
    if (!QFileInfo::exists(kPython)
        || QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")})
            != 0)
        GTEST_SKIP() << "python3-pyatspi is not installed: the AT-SPI tree cannot be read";
    DesktopSession desktop;
    if (!desktop.startScreen())
        GTEST_SKIP() << "no X display for the test: " << desktop.why().toStdString();
    if (!desktop.startSessionBus())
        GTEST_SKIP() << "the session bus (and with it the AT-SPI bus) cannot start: "
                     << desktop.why().toStdString();

    TempDir home;
    std::filesystem::create_directories(home / "run");
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
    QProcessEnvironment env = desktop.environment(QProcessEnvironment::systemEnvironment());
    env.insert("HOME", QString::fromStdString(home.path().string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString((home / "data").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "run").string()));
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    env.remove("NO_AT_BRIDGE");

    QProcess program;
    program.setProcessEnvironment(env);
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QStringLiteral(ZELVAN_PROGRAM_DIR "/zelvan"), {});
    ASSERT_TRUE(program.waitForStarted(15000));

    // The indicator's first line is there once the show sequence has run.
    QProcess reader;
    reader.setProcessEnvironment(env);
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.start(kPython,
        {kTreeScript, QString::number(program.processId()), QStringLiteral("40"),
            QStringLiteral("بقي على أذان")});
    const bool finished = reader.waitForFinished(60000);
    const QString tree = QString::fromUtf8(reader.readAllStandardOutput());
    const QJsonObject today = todayOf(env);
    program.kill();
    program.waitForFinished(15000);
    ASSERT_TRUE(finished);
    if (reader.exitCode() == 3 && tree.trimmed().isEmpty())
        GTEST_SKIP() << "the AT-SPI bus did not start: the program's tree was never seen";
    ASSERT_EQ(reader.exitCode(), 0) << tree.toStdString();

    auto has = [&tree](const QString &part) { return tree.contains(part); };
    const QString city = today[QStringLiteral("city")].toString();
    ASSERT_FALSE(city.isEmpty());
    EXPECT_TRUE(has(QStringLiteral("label\t") + city + QLatin1Char('\n'))) << tree.toStdString();
    EXPECT_TRUE(has(QStringLiteral("image\t") + today[QStringLiteral("weekday")].toString()));
    const struct {
        const char *key;
        const char *name;
    } rows[] = {{"fajr", "الفجر"}, {"sunrise", "الشروق"}, {"dhuhr", "الظهر"}, {"asr", "العصر"},
        {"maghrib", "المغرب"}, {"isha", "العشاء"}};
    const QJsonObject times = today[QStringLiteral("times")].toObject();
    for (const auto &row : rows) {
        const QJsonObject time = times[QLatin1String(row.key)].toObject();
        const QString shown = time[QStringLiteral("shown")].toString();
        SCOPED_TRACE(row.key);
        ASSERT_FALSE(shown.isEmpty());
        // The name, the time as shown (12-hour at the first start) and its letter.
        const QString spoken = QStringLiteral("label\t%1 %2 %3\n")
                                   .arg(QString::fromUtf8(row.name), shown,
                                       time[QStringLiteral("letter")].toString());
        EXPECT_TRUE(has(spoken)) << tree.toStdString();
    }
    EXPECT_TRUE(has(QStringLiteral("label\tمضى على أذان"))) << tree.toStdString();
    EXPECT_TRUE(has(QStringLiteral("label\tبقي على أذان"))) << tree.toStdString();
}

} // namespace
} // namespace zelvan::test
