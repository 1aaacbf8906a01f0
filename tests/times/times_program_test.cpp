// Runs the real zelvan-times on a temporary per-user folder and the built database.

#include "core/calendar/clock_display.h"
#include "core/calendar/summer_time.h"
#include "core/companions/dua_corpus.h"
#include "core/settings/settings_store.h"
#include "core/store/prayer_store.h"
#include "run_program.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zelvan::test {
namespace {

// ZELVAN_TIMES_PROGRAM is a macro giving the path of the built executable, which the tests run as
// a separate process.
const std::filesystem::path kProgram = ZELVAN_TIMES_PROGRAM;

// Counts occurrences including overlapping ones, because each search restarts one character after
// the last match: count("aaa", "aa") is 2.
std::size_t count(const std::string &text, const std::string &part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Splits at each newline and drops any text after the last one: "a\nb\n" gives {"a", "b"}, while
// "a\nb" gives only {"a"}.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start))
        result.push_back(text.substr(start, end - start));
    return result;
}

// Every file below a folder with its bytes, to show that nothing was created or changed.
std::map<std::string, std::string> snapshot(const std::filesystem::path &folder)
{
    std::map<std::string, std::string> files;
    // A missing folder gives an empty map, so a run that creates the folder shows as a change.
    if (!std::filesystem::exists(folder))
        return files;
    // Folders are recorded with empty content, so a newly created empty folder also counts as a
    // change.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? readBytes(entry.path()) : "";
    return files;
}

// Each test gets its own TempDir as root, with root/data as XDG_DATA_HOME, the per-user folder
// beneath it and root/scratch for captured output.
class TimesProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The per-user folder exists at the start of every test; a test that needs it absent
        // removes it.
        std::filesystem::create_directories(userFolder);
        std::filesystem::create_directories(scratch);
    }

    // Writes settings through the store the desktop program uses (Windows-1256 on disk).
    void settings(const std::vector<std::pair<SettingKey, std::string>> &values)
    {
        // settingsFilePath gives the settings file inside the per-user folder; each call opens the
        // store anew.
        SettingsStore store(settingsFilePath(userFolder));
        for (const auto &[key, value] : values)
            store.WriteString(key, value);
    }

    // Overrides only XDG_DATA_HOME and TZ, where TZ=UTC fixes the local time zone. program
    // defaults to the built executable; a test passes another path for a relocated copy.
    ProgramRun run(
        const std::vector<std::string> &args, const std::filesystem::path &program = kProgram)
    {
        const auto before = snapshot(dataHome);
        ProgramRun result = runProgram(
            program, args, {{"XDG_DATA_HOME", dataHome.string()}, {"TZ", "UTC"}}, scratch);
        // EXPECT rather than ASSERT, so the result is still returned and the test's own checks
        // still run.
        EXPECT_EQ(snapshot(dataHome), before) << "the program changed the per-user folder";
        return result;
    }

    // The stored row of a city for a date, read straight from the built database.
    DayRow stored(std::string_view arabicName, DateTime date)
    {
        FakeWindows windows;
        // The per-user path root/nobody is never created, so the expected row does not depend on
        // anything a test places in userFolder.
        PrayerStore store(ZELVAN_PROGRAM_DIR, root / "nobody", windows);
        store.OpenForReading();
        store.SelectCity(arabicName);
        return store.dayRow(date);
    }

    // root is declared first because the paths below are built from it, and members are
    // initialized in declaration order.
    TempDir root;
    std::filesystem::path dataHome = root / "data";
    std::filesystem::path userFolder = dataHome / "Vivivu Zuza";
    std::filesystem::path scratch = root / "scratch";
};

TEST_F(TimesProgram, TodayWithoutSettingsShowsBenghaziOnTheTwelveHourClock)
{
    // remove succeeds here only because SetUp left the folder empty.
    std::filesystem::remove(userFolder);
    const ProgramRun text = run({"--date", "2009-08-22"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");
    const DayRow row = stored("بنغازي", DateTime::fromDate(2009, 8, 22));
    // The expected times come from the database row rather than literals. Names of five letters
    // are followed by two spaces and names of six by one.
    const std::string expected = std::string("بنغازي\n") + "السبت 2009/08/22\n"
        + "1430/09/01 رمضان\n" + "الفجر  " + FormatTime12(row.Fajer) + " ص\n" + "الشروق "
        + FormatTime12(row.Sherook) + " ص\n" + "الظهر  " + FormatTime12(row.Dahor) + " م\n"
        + "العصر  " + FormatTime12(row.Aser) + " م\n" + "المغرب " + FormatTime12(row.Makrib)
        + " م\n" + "العشاء " + FormatTime12(row.Esha) + " م\n";
    EXPECT_EQ(text.out, expected);
    EXPECT_FALSE(std::filesystem::exists(userFolder));

    // A stored name outside the catalogue is shown as it is, with Benghazi's times.
    std::filesystem::create_directories(userFolder);
    // The stored name ends with ى where the catalogue's Benghazi ends with ي, so it is unknown.
    // Its quotes also check that the JSON output escapes them.
    settings({{keys::CityName, "بنغازى \"x\""}});
    const ProgramRun json = run({"--json", "--date", "2009-08-22"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find(R"("city":"بنغازى \"x\"","table":"Benghazi")"), std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find(R"("hijri":"1430/09/01","hijri_month":"رمضان","clock":12)"),
        std::string::npos);
}

TEST_F(TimesProgram, TodayFollowsCityClockSummerTimeAndCorrectionOfTheSettings)
{
    // The expected output below pairs HoursHr "12" with "clock":24.
    settings({{keys::CityName, "طرابلس"}, {keys::HoursHr, "12"}, {keys::SummerSumOn, "1"},
        {keys::HijriDef, "1"}});
    const DateTime winterDay = DateTime::fromDate(2026, 1, 5);
    const DayRow row = stored("طرابلس", winterDay);

    const ProgramRun json = run({"today", "--json", "--date", "2026-01-05"});
    ASSERT_EQ(json.status, 0) << json.err;
    // The JSON form is a single line.
    EXPECT_EQ(count(json.out, "\n"), 1u);
    EXPECT_NE(
        json.out.find(
            R"("command":"today","city":"طرابلس","table":"Tripoli","date":"2026-01-05","weekday":"الاثنين")"),
        std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find(R"("clock":24,"summer_shift":true)"), std::string::npos);
    // On this January day the expected Fajr is OneHourEarlier of the stored time, and "time" and
    // "shown" must agree.
    const std::string fajr = FormatTime24(OneHourEarlier(row.Fajer), 0);
    EXPECT_NE(json.out.find(R"("fajr":{"name":"الفجر","time":")" + fajr + R"(","shown":")" + fajr
                  + R"(","letter":""})"),
        std::string::npos)
        << json.out;

    // Inside the summer window the stored times stand; the correction moves the Hijri date.
    const ProgramRun text = run({"--date", "2009-08-21"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("1430/09/01 رمضان\n"), std::string::npos) << text.out;
    const DayRow august = stored("طرابلس", DateTime::fromDate(2009, 8, 21));
    EXPECT_NE(text.out.find("العشاء " + FormatTime24(august.Esha, 0) + "\n"), std::string::npos)
        << text.out;

    // --city takes a table name or an Arabic name over the settings.
    for (const std::string city : {"sabha", "سبها"}) {
        const ProgramRun other = run({"--city", city, "--date", "2009-08-21"});
        ASSERT_EQ(other.status, 0) << other.err;
        EXPECT_EQ(other.out.substr(0, other.out.find('\n')), "سبها");
    }
}

TEST_F(TimesProgram, NextNamesTheLastAndTheNextAthan)
{
    const DateTime day = DateTime::fromDate(2026, 1, 5);
    const DayRow row = stored("بنغازي", day);
    // An hour and a half before Asr: one hour and 31 begun minutes remain.
    const std::string at = (row.Aser - 90 * kOneMinute).clockText();
    // The date's row gives Asr, and --time puts the clock 90 minutes before it.
    const ProgramRun text = run({"next", "--date", "2026-01-05", "--time", at});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> said = lines(text.out);
    // The text form is exactly two lines: the time since the last athan, then the time to the
    // next.
    ASSERT_EQ(said.size(), 2u);
    // Only the start is checked, because the time since Dhuhr depends on the stored times.
    EXPECT_TRUE(said[0].starts_with("مضى على أذان الظهر ")) << said[0];
    // The two spaces after ساعة are part of the expected text.
    EXPECT_EQ(said[1], "بقي على أذان العصر ساعة  و 31 دقيقة");

    // At 23:30 the last athan is Isha and the next is Fajr, whose time is compared with this day's
    // stored Fajr.
    const ProgramRun json = run({"next", "--json", "--date", "2026-01-05", "--time", "23:30:00"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find(R"("last":{"prayer":"isha","name":"العشاء")"), std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find(R"("next":{"prayer":"fajr","name":"الفجر","time":")"
                  + FormatTime24(row.Fajer, 0)),
        std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find(R"("label":"بقي على أذان الفجر")"), std::string::npos);
}

TEST_F(TimesProgram, MonthShiftsTheRowsOutsideTheSummerWindow)
{
    settings({{keys::SummerSumOn, "1"}});
    const DayRow march13 = stored("بنغازي", DateTime::fromDate(2026, 3, 13));
    const DayRow march14 = stored("بنغازي", DateTime::fromDate(2026, 3, 14));

    // Month 3 is asked for while --date is in January, so the argument chooses the month; 31
    // "date" keys mean one entry per day of March.
    const ProgramRun json = run({"month", "3", "--json", "--date", "2026-01-05"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(count(json.out, R"("date":)"), 31u);
    EXPECT_NE(json.out.find(
                  R"("month":3,"summer_note":"التوقيت الصيفي يبدأ من 14  مارس إلى 10  نوفمبر")"),
        std::string::npos)
        << json.out;
    // 13 March is before the window that starts on 14 March, so its row is shifted an hour
    // earlier, while 14 March keeps its stored time.
    EXPECT_NE(json.out.find(R"("date":"03/13","today":false,"shifted":true,"imsak":")"
                  + FormatTime24(OneHourEarlier(march13.Emsak), 0)),
        std::string::npos);
    EXPECT_NE(json.out.find(R"("date":"03/14","today":false,"shifted":false,"imsak":")"
                  + FormatTime24(march14.Emsak, 0)),
        std::string::npos);

    // Without a number: the month of the date, its row marked.
    const ProgramRun text = run({"month", "--date", "2026-02-10"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(lines(text.out).front(), "بنغازي  فبراير");
    EXPECT_EQ(count(text.out, "\n"), 2u + 1u + 29u); // title, note, column titles, 29 rows
    EXPECT_EQ(count(text.out, " *\n"), 1u);
    for (const std::string &line : lines(text.out))
        EXPECT_EQ(line.ends_with(" *"), line.starts_with("02/10 ")) << line;
}

TEST_F(TimesProgram, RamadanListsThirtyDaysFromTheSettings)
{
    settings({{keys::RamadanDay, "10"}, {keys::RamadanMonth, "2"}, {keys::RamadanYear, "2010"}});
    // Ramadan starts on 2010-02-10 according to the settings, so 2010-02-12 is day 3 and is marked
    // today.
    const ProgramRun json = run({"ramadan", "--json", "--date", "2010-02-12"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(count(json.out, R"("day":)"), 30u);
    EXPECT_NE(json.out.find(R"("first_day":"2010-02-10","label":"2010/2/10")"), std::string::npos);
    // February 2010 has 28 days, so day 19 is 28 February and day 30 lands on 11 March.
    EXPECT_EQ(json.out.find(R"("date":"02/29")"), std::string::npos);
    EXPECT_NE(json.out.find(R"("day":30,"gregorian":"2010-03-11","date":"03/11","today":false)"),
        std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find(R"("day":3,"gregorian":"2010-02-12","date":"02/12","today":true)"),
        std::string::npos);

    // Without --date, only the title and the line count are checked: two lines before the 30 days.
    const ProgramRun text = run({"ramadan"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "بنغازي  رمضان 2010/2/10");
    EXPECT_EQ(count(text.out, "\n"), 2u + 30u);

    // 29 February 2010 does not exist, so this stored start makes the program fail with status 1,
    // print nothing, and name Ramadan in its message.
    settings({{keys::RamadanDay, "29"}, {keys::RamadanMonth, "2"}, {keys::RamadanYear, "2010"}});
    const ProgramRun impossible = run({"ramadan"});
    EXPECT_EQ(impossible.status, 1);
    EXPECT_EQ(impossible.out, "");
    EXPECT_NE(impossible.err.find("Ramadan"), std::string::npos);
}

TEST_F(TimesProgram, HijriUsesTheCorrectionOfTheSettingsUnlessGiven)
{
    settings({{keys::HijriDef, "1"}});
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // The stored correction of 1 applies unless --correction is given, whether as a separate
    // argument or with '=', and with or without a sign; the JSON reports the correction actually
    // used.
    const Case cases[] = {
        {{"hijri", "2009-08-21"}, "1430/09/01 رمضان\n"},
        {{"hijri", "2009-08-21", "--correction", "0"}, "1430/08/29 شعبان\n"},
        {{"hijri", "2000-01-01", "--correction=-1"}, "1420/09/23 رمضان\n"},
        {{"hijri", "--date", "2009-08-22", "--correction", "+0", "--json"},
            R"({"command":"hijri","gregorian":"2009-08-22","correction":0,"hijri":"1430/09/01","year":1430,"month":9,"day":1,"month_name":"رمضان"})"
            "\n"},
    };
    for (const Case &c : cases) {
        const ProgramRun r = run(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        // c.args[1] labels a failure by its date or first option.
        EXPECT_EQ(r.out, c.out) << c.args[1];
    }
}

TEST_F(TimesProgram, DuaPrintsTheNextPopUpsSupplicationWithoutAdvancingIt)
{
    // With a stored 94, the test expects supplication 6, the same text that dua 6 and dua 94
    // print.
    settings({{keys::PrayNumber, "94"}});
    const ProgramRun next = run({"dua"}); // run() also checks that nothing was written
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.out, "أذكار من السـنة\n" + std::string(duaText(6)) + "\n");
    // A second run prints the same text, so printing does not move the stored number on.
    EXPECT_EQ(run({"dua"}).out, next.out);
    EXPECT_EQ(run({"dua", "6"}).out, next.out);
    EXPECT_EQ(run({"dua", "94"}).out, next.out);

    // The JSON form names the number, category, title and font size along with the text.
    EXPECT_EQ(run({"dua", "15", "--json"}).out,
        R"({"command":"dua","number":15,"category":"quran","title":"الدعـاء من القـرآن","small_font":false,"text":")"
            + std::string(duaText(15)) + "\"}\n");
    const ProgramRun morning = run({"dua", "--json", "93"});
    EXPECT_NE(morning.out.find(R"("category":"morning_evening")"), std::string::npos);
    EXPECT_NE(morning.out.find(R"("small_font":true)"), std::string::npos);

    // A stored number outside the corpus has no text; one that is no number shows the first.
    settings({{keys::PrayNumber, "-1"}});
    EXPECT_EQ(run({"dua"}).out, "أذكار من السـنة\n\n");
    settings({{keys::PrayNumber, "damaged"}});
    EXPECT_EQ(run({"dua"}).out, "أذكار من السـنة\n" + std::string(duaText(1)) + "\n");
}

TEST_F(TimesProgram, BadCommandLinesFailWithAMessageAndNoOutput)
{
    settings({{keys::CityName, "طرابلس"}});
    // Every case must exit with status 2, print nothing on standard output, and start its message
    // with the program name. The misspelt بنغازى fails when given with --city, while the first
    // test shows it stored and accepted. dua 0 and dua 175 fail, while a stored -1 is tolerated.
    const std::vector<std::vector<std::string>> cases = {
        {"--city", "Paris"},
        {"next", "--city", "بنغازى"},
        {"--date", "2026-02-30"},
        {"--date", "2026-1-5"},
        {"hijri", "2026/01/05"},
        {"next", "--time", "24:00:00"},
        {"month", "13"},
        {"hijri", "0600-01-01"},
        {"hijri", "--correction", "6"},
        {"--date"},
        {"week"},
        {"today", "extra"},
        {"--colour"},
        {"dua", "0"},
        {"dua", "175"},
        {"dua", "x"},
        {"dua", "1", "2"},
    };
    for (const auto &args : cases) {
        const ProgramRun r = run(args);
        EXPECT_EQ(r.status, 2) << args.front();
        EXPECT_EQ(r.out, "") << args.front();
        // rfind(prefix, 0) == 0 checks that err starts with the prefix.
        EXPECT_EQ(r.err.rfind("zelvan-times: ", 0), 0u) << r.err;
    }
    const ProgramRun city = run({"--city", "Paris"});
    EXPECT_NE(city.err.find("unknown city 'Paris'"), std::string::npos);
    EXPECT_NE(city.err.find("Tripoli"), std::string::npos);

    // Each message says what is wrong with the date.
    const struct {
        std::vector<std::string> args;
        const char *says;
    } messages[] = {
        {{"--date", "2026-02-30"}, "not a real date: '2026-02-30'"},
        {{"--date", "2026-1-5"}, "not a date of the form YYYY-MM-DD"},
        {{"hijri", "0600-01-01"}, "before the Hijri calendar begins"},
        {{"hijri", "9999-12-31", "--correction", "5"}, "after 9999-12-31"},
    };
    for (const auto &m : messages) {
        const ProgramRun r = run(m.args);
        EXPECT_EQ(r.status, 2) << m.args[1];
        EXPECT_NE(r.err.find(m.says), std::string::npos) << r.err;
    }
}

TEST_F(TimesProgram, StoredCityNameWithControlCharactersIsPrintedWithoutThem)
{
    settings({{keys::CityName, "بنغ\x1b[2Jاز\x07"}});
    const ProgramRun r = run({"--date", "2009-08-22"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "بنغ?[2Jاز?");
}

TEST_F(TimesProgram, ReadsTheWorkingCopyAndFailsWithoutAnyDatabase)
{
    // A working copy in the per-user folder is what the desktop program reads: so do we.
    std::filesystem::copy_file(
        std::filesystem::path(ZELVAN_PROGRAM_DIR) / PrayerStore::kPackagedName,
        userFolder / PrayerStore::kWorkingName);
    const std::string working = readBytes(userFolder / PrayerStore::kWorkingName);
    const ProgramRun withCopy = run({"today", "--json"});
    EXPECT_EQ(withCopy.status, 0) << withCopy.err;
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing the database's bytes; the
    // working copy must be read but left unchanged.
    EXPECT_TRUE(readBytes(userFolder / PrayerStore::kWorkingName) == working);

    // An executable without a packaged database beside it, and no working copy.
    std::filesystem::remove(userFolder / PrayerStore::kWorkingName);
    // A copy of the executable in a folder of its own has no packaged database beside it.
    const std::filesystem::path lonely = root / "program" / "zelvan-times";
    std::filesystem::create_directories(lonely.parent_path());
    std::filesystem::copy_file(kProgram, lonely);
    // Each command that needs prayer times fails with status 1 and prints nothing.
    for (const std::string command : {"today", "next", "month", "ramadan"}) {
        const ProgramRun r = run({command}, lonely);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("cannot read the prayer-time database"), std::string::npos) << r.err;
    }
    // The Hijri date needs no database.
    EXPECT_EQ(run({"hijri", "2009-08-22"}, lonely).status, 0);
}

// A named pipe where a file should be would hold the program until some writer came: it is
// refused at once with a message that says so, or passed over for the packaged database.
TEST_F(TimesProgram, NamedPipesInPlaceOfFilesAreRefusedWithoutWaiting)
{
    const std::filesystem::path settingsFile = settingsFilePath(userFolder);
    // No process ever writes to this pipe, so opening it for reading would block the program until
    // a writer appeared.
    ASSERT_EQ(::mkfifo(settingsFile.c_str(), 0600), 0);
    const ProgramRun withPipe = run({"today"});
    EXPECT_EQ(withPipe.status, 1);
    EXPECT_EQ(withPipe.out, "");
    EXPECT_NE(withPipe.err.find("not a regular file"), std::string::npos) << withPipe.err;

    std::filesystem::remove(settingsFile);
    // With the settings pipe gone, a pipe under the working copy's name is passed over, and the
    // packaged database gives the default city.
    ASSERT_EQ(::mkfifo((userFolder / PrayerStore::kWorkingName).c_str(), 0600), 0);
    const ProgramRun withPipeDatabase = run({"today"});
    EXPECT_EQ(withPipeDatabase.status, 0) << withPipeDatabase.err;
    EXPECT_NE(withPipeDatabase.out.find("بنغازي"), std::string::npos);
}

TEST_F(TimesProgram, HelpAndVersion)
{
    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: zelvan-times"), std::string::npos);
    const ProgramRun version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 checks that the output starts with the program name and a space.
    EXPECT_EQ(version.out.rfind("zelvan-times ", 0), 0u);
}

} // namespace
} // namespace zelvan::test
