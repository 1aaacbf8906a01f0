/*
 * Checks the prayer-time tables the store reads. Every city has one row for each day of the leap
 * year 2000, and its times are whole minutes in the right order. Rows are found by day key for any
 * year, and the times agree with an independent reference and a published timetable. The StoreData
 * fixture gives each test its own folders and a store on which PrepareStore has already run, so
 * every test starts from the working copy with Benghazi selected. A last test reruns the data tool
 * and compares its output byte for byte with the database the tests use.
 */
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zelvan::test {
namespace {

// PrepareStore runs before any test body, so reads find the working copy already in place.
class StoreData : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_store = m_folders.makeStore();
        m_store->PrepareStore();
    }
    PrayerStore &store() { return *m_store; }

private:
    // It is declared before m_store, so the store is destroyed before the folders it uses.
    StoreFolders m_folders;
    std::unique_ptr<PrayerStore> m_store;
};

// A DateTime value is a fraction of a day, so multiplying it by 1440 gives minutes since midnight:
// 0.25 is 360 minutes, which is 06:00.
double minutesOf(DateTime t)
{
    return t.value() * 1440.0;
}

bool isWholeMinute(DateTime t)
{
    // The 1e-6 minute tolerance absorbs the floating-point error of holding minutes as a fraction
    // of a day.
    return std::fabs(minutesOf(t) - std::round(minutesOf(t))) < 1e-6;
}

TEST_F(StoreData, EveryCityHasOneWellFormedRowForEachDayOf2000)
{
    for (const CityEntry &city : CityCatalogue::entries()) {
        SCOPED_TRACE(std::string(city.table));
        ASSERT_TRUE(store().SelectCity(city.name));
        EXPECT_EQ(store().tableName(), city.table);
        const std::vector<DayRow> rows = store().allRows();
        // 2000 is a leap year, so its 366 rows cover every day key, 29/02 included.
        ASSERT_EQ(rows.size(), 366u);
        DateTime date = DateTime::fromDate(2000, 1, 1);
        for (const DayRow &r : rows) {
            SCOPED_TRACE(r.Dsrch);
            EXPECT_EQ(r.Dsrch, date.dayKey());
            EXPECT_EQ(r.Day1, date);
            // Selectt holds the month number of the row's date.
            EXPECT_EQ(r.Selectt, date.civil().month);
            const DateTime times[]
                = {r.Emsak, r.Fajer, r.Sherook, r.Dahor, r.Aser, r.Keroob, r.Makrib, r.Esha};
            for (DateTime t : times) {
                EXPECT_TRUE(isWholeMinute(t)) << t.clockText();
                EXPECT_GT(t.value(), 0.0);
                EXPECT_LT(t.value(), 1.0);
            }
            // Emsak sits exactly ten minutes before Fajer in every row.
            EXPECT_NEAR(minutesOf(r.Fajer) - minutesOf(r.Emsak), 10.0, 1e-6);
            EXPECT_LT(r.Fajer, r.Sherook);
            EXPECT_LT(r.Sherook, r.Dahor);
            EXPECT_LT(r.Dahor, r.Aser);
            EXPECT_LT(r.Aser, r.Makrib);
            // Keroob and Makrib hold the same stored time.
            EXPECT_EQ(r.Keroob, r.Makrib);
            EXPECT_LT(r.Makrib, r.Esha);
            // Dhuhr on the UTC+2 clock is near noon for every city of Libya.
            EXPECT_GT(r.Dahor, DateTime::fromTime(11, 50));
            EXPECT_LT(r.Dahor, DateTime::fromTime(13, 40));
            date = date + 1;
        }
    }
}

// dayRow ignores the year and the time of day and picks the 2000 row whose Dsrch key is the date's
// day and month, so 29 February 2024 maps to the leap-day row.
TEST_F(StoreData, ReadsTheRowOfTheDatesDayKey)
{
    struct Case {
        CivilDateTime when;
        const char *key;
        int month;
    };
    // Times of 00:00:01 and 23:59:59 check that the time of day never shifts the key to a
    // neighbouring day.
    const Case cases[] = {
        {{2026, 3, 7, 0, 0, 1, 0}, "07/03", 3},
        {{2026, 12, 1, 23, 59, 59, 0}, "01/12", 12},
        {{2024, 2, 29, 12, 0, 0, 0}, "29/02", 2},
        {{2027, 1, 1, 6, 0, 0, 0}, "01/01", 1},
        {{2026, 12, 31, 18, 0, 0, 0}, "31/12", 12},
    };
    for (const Case &c : cases) {
        const DayRow row = store().dayRow(DateTime::fromCivil(c.when));
        EXPECT_EQ(row.Dsrch, c.key);
        EXPECT_EQ(row.Selectt, c.month);
        EXPECT_EQ(row.Day1.civil().year, 2000);
        EXPECT_EQ(row.Day1.dayKey(), c.key);
        // LoadDayRow must give exactly what todayTimesOf makes from the row that dayRow returns.
        EXPECT_EQ(store().LoadDayRow(DateTime::fromCivil(c.when)), todayTimesOf(row));
    }
    // Neighbouring days differ: the key, not the first row, picks the row.
    EXPECT_NE(store().dayRow(DateTime::fromDate(2026, 3, 7)).Fajer,
        store().dayRow(DateTime::fromDate(2026, 1, 1)).Fajer);
}

// SelectCity takes only exact catalogue names. A variant spelling, the Latin table name or an
// empty name is refused, and the city in use stays, whether it is the starting Benghazi or one
// chosen later.
TEST_F(StoreData, NameOutsideTheCatalogueKeepsTheCurrentCity)
{
    const DateTime day = DateTime::fromDate(2026, 8, 15);
    const TodayTimes benghazi = store().LoadDayRow(day);
    for (const char *name : {"بنغازى", "Benghazi", "", "مدينة أخرى"}) {
        EXPECT_FALSE(store().SelectCity(name)) << name;
        EXPECT_EQ(store().tableName(), "Benghazi");
        EXPECT_EQ(store().LoadDayRow(day), benghazi);
    }
    ASSERT_TRUE(store().SelectCity("سبها"));
    EXPECT_FALSE(store().SelectCity("بنغازى"));
    EXPECT_EQ(store().tableName(), "Sabha");
}

TEST_F(StoreData, ReadsAMonthInCalendarOrder)
{
    // Rows come in calendar order, here from 01/02 to 29/02. A month outside 1 to 12 throws
    // std::invalid_argument.
    const std::vector<DayRow> february = store().monthRows(2);
    ASSERT_EQ(february.size(), 29u);
    EXPECT_EQ(february.front().Dsrch, "01/02");
    EXPECT_EQ(february.back().Dsrch, "29/02");
    EXPECT_EQ(store().monthRows(12).size(), 31u);
    EXPECT_THROW(store().monthRows(0), std::invalid_argument);
    EXPECT_THROW(store().monthRows(13), std::invalid_argument);
}

// Reference times computed independently (tests/core/data/store_reference_times.tsv
// says how). The tables round prayer starts up and sunrise down to the minute; each
// stored time must be within one minute of the reference rounded the same way.
TEST_F(StoreData, TimesMatchTheIndependentReferenceWithinOneMinute)
{
    std::ifstream in(std::string(ZELVAN_TEST_DATA_DIR) + "/store_reference_times.tsv");
    ASSERT_TRUE(in);
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string table, key, value;
        std::getline(fields, table, '\t');
        std::getline(fields, key, '\t');
        const CityEntry *city = CityCatalogue::findByTable(table);
        ASSERT_NE(city, nullptr) << table;
        ASSERT_TRUE(store().SelectCity(city->name));
        // Keys are dd/mm, so characters 0-1 hold the day and characters 3-4 the month: 07/03 gives
        // day 7 and month 3.
        const int day = std::stoi(key.substr(0, 2));
        const int month = std::stoi(key.substr(3, 2));
        const DayRow row = store().dayRow(DateTime::fromDate(2000, month, day));
        ASSERT_EQ(row.Dsrch, key);

        // The reference columns follow table and key in this order. roundUp is false only for
        // sunrise, which matches how the stored tables round.
        const struct {
            const char *name;
            DateTime ours;
            bool roundUp;
        } columns[] = {{"Fajer", row.Fajer, true}, {"Sherook", row.Sherook, false},
            {"Dahor", row.Dahor, true}, {"Aser", row.Aser, true}, {"Makrib", row.Makrib, true},
            {"Esha", row.Esha, true}};
        for (const auto &c : columns) {
            ASSERT_TRUE(std::getline(fields, value, '\t')) << line;
            const int h = std::stoi(value.substr(0, 2));
            const int m = std::stoi(value.substr(3, 2));
            const int s = std::stoi(value.substr(6, 2));
            // As an example, 06:05:20 is 365.333 minutes. It rounds up to 366 for a prayer start
            // and down to 365 for sunrise.
            const double exact = h * 60 + m + s / 60.0;
            const double reference = c.roundUp ? std::ceil(exact) : std::floor(exact);
            // One minute either way is allowed, plus a float tolerance, because the stored tables
            // and the reference are computed separately.
            EXPECT_LE(std::fabs(minutesOf(c.ours) - reference), 1.0 + 1e-6)
                << table << " " << key << " " << c.name << ": stored " << c.ours.format("hh:nn")
                << ", reference " << value;
            ++checked;
        }
    }
    // The reference file must hold exactly twelve data lines of six times each.
    EXPECT_EQ(checked, 12 * 6);
}

TEST_F(StoreData, ReproducesThePublishedTripoliTimetable)
{
    // Published Libyan timetable, Tripoli, 1 March 2025: Fajr 06:06, Maghrib 19:04.
    ASSERT_TRUE(store().SelectCity("طرابلس"));
    const TodayTimes t = store().LoadDayRow(DateTime::fromDate(2025, 3, 1));
    // 06:06 is 366 minutes and 19:04 is 1144, and each stored time may differ from them by one
    // minute.
    EXPECT_LE(std::fabs(minutesOf(t.Fajer) - (6 * 60 + 6)), 1.0 + 1e-6) << t.Fajer.clockText();
    EXPECT_LE(std::fabs(minutesOf(t.Makrib) - (19 * 60 + 4)), 1.0 + 1e-6) << t.Makrib.clockText();
}

TEST(DataTool, WritesTheSameBytesEveryTime)
{
    // The tool is looked for under tools beside the program directory, in that directory's parent.
    const std::filesystem::path tool
        = std::filesystem::path(ZELVAN_PROGRAM_DIR).parent_path() / "tools" / "zelvan_make_data";
    ASSERT_TRUE(std::filesystem::exists(tool));
    TempDir dir;
    // Each path is wrapped in single quotes, so the shell passes a path with spaces as one
    // argument.
    const std::string command = "'" + tool.string() + "' '" + ZELVAN_SOURCE_DIR
        + "/tools/data/cities.tsv' '" + (dir / "Data_").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Identical bytes show that the output depends only on the city list and not on when the tool
    // runs.
    EXPECT_TRUE(readBytes(dir / "Data_") == readBytes(builtDatabase()));
}

} // namespace
} // namespace zelvan::test
