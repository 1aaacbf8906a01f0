// Writes the packaged prayer-time database: one table per city, one row per day of
// the leap year 2000, computed from the cities' coordinates by the method in
// prayer_method.h. The output is the same bytes on every run.
//
// Usage: zelvan_make_data CITY_LIST OUTPUT

#include "prayer_method.h"
#include "sun.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace zelvan::data;

// A leap year, so 29 February gets a row: 366 rows per table.
constexpr int kYear = 2000;
// readCities rejects a list with any other number of cities.
constexpr int kCityCount = 26;

// number is the city's position in the list, counted from 1.
struct City {
    int number;
    std::string name;
    std::string table;
    double latitude;
    double longitude;
};

// Table names are written into the SQL text in writeCity, so only ASCII letters pass, from 1 to 32
// of them.
bool isPlainTableName(const std::string &s)
{
    if (s.empty() || s.size() > 32)
        return false;
    for (char c : s) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// Reads one city per tab-separated line of five fields. A trailing CR is dropped so files with
// CRLF line ends read the same; blank lines and lines starting with # are skipped. std::stoi and
// std::stod throw on text that is not a number, and main reports that like any other error.
std::vector<City> readCities(const std::filesystem::path &file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read the city list " + file.string());
    std::vector<City> cities;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t'))
            fields.push_back(field);
        if (fields.size() != 5)
            throw std::runtime_error("line " + std::to_string(lineNo) + ": expected 5 fields");
        City c {
            std::stoi(fields[0]), fields[1], fields[2], std::stod(fields[3]), std::stod(fields[4])};
        // Cities must be numbered 1, 2, 3 in file order: the third entry must carry 3. Latitudes
        // beyond 60 degrees either way are refused.
        if (c.number != static_cast<int>(cities.size()) + 1 || !isPlainTableName(c.table)
            || c.latitude < -60 || c.latitude > 60 || c.longitude < -180 || c.longitude > 180)
            throw std::runtime_error("line " + std::to_string(lineNo) + ": bad city entry");
        cities.push_back(c);
    }
    if (cities.size() != kCityCount)
        throw std::runtime_error(
            "the city list must have " + std::to_string(kCityCount) + " cities");
    return cities;
}

// Owns one SQLite connection, closed in the destructor; copying is deleted so that it is closed
// only once.
class Database {
public:
    explicit Database(const std::filesystem::path &file)
    {
        if (sqlite3_open_v2(
                file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            != SQLITE_OK)
            fail("cannot create the database");
    }
    ~Database() { sqlite3_close(m_db); }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void exec(const std::string &sql)
    {
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }
    // The caller owns the returned statement and must finalize it.
    sqlite3_stmt *prepare(const std::string &sql)
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            fail(sql);
        return st;
    }
    // Adds SQLite's message for the connection's last error to the failed SQL or step.
    [[noreturn]] void fail(const std::string &what)
    {
        throw std::runtime_error(what + ": " + sqlite3_errmsg(m_db));
    }

private:
    sqlite3 *m_db = nullptr;
};

// A time as a fraction of the day: 720 minutes gives 0.5.
double minutesToDayFraction(int minutes)
{
    return minutes / 1440.0;
}

// The database's stamp: an FNV-1a hash of every stored value, kept in `PRAGMA user_version`.
// The program refreshes a user's working copy whenever its stamp differs from the packaged
// one's, also when corrected times leave the file's size as it was.
class Stamp {
public:
    // One FNV-1a step per byte: xor the byte in, then multiply by the 32-bit FNV prime, wrapping
    // modulo 2^32.
    void add(const void *data, std::size_t size)
    {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_hash ^= bytes[i];
            m_hash *= 16777619u;
        }
    }
    // A positive 31-bit number: never 0, the stamp of a database that has none.
    int value() const { return static_cast<int>((m_hash & 0x7fffffffu) | 1u); }

private:
    // The FNV-1a 32-bit offset basis.
    std::uint32_t m_hash = 2166136261u;
};

// Creates one table for the city and inserts a row for each day, with the month, a "dd/mm" key,
// the day as days since 1899-12-30 and the eight times as fractions of a day. The stamp is fed the
// table name, the key and each time in the order they are written, so it follows the order of
// cities and days.
void writeCity(Database &db, const City &city, Stamp &stamp)
{
    const std::string q = "\"" + city.table + "\"";
    db.exec("CREATE TABLE " + q
        + " (Selectt INTEGER NOT NULL, Dsrch TEXT NOT NULL UNIQUE CHECK (length(Dsrch) <= 10),"
          " Day1 REAL NOT NULL, Emsak REAL NOT NULL, Fajer REAL NOT NULL,"
          " Sherook REAL NOT NULL, Dahor REAL NOT NULL, Aser REAL NOT NULL,"
          " Keroob REAL NOT NULL, Makrib REAL NOT NULL, Esha REAL NOT NULL)");
    sqlite3_stmt *st = db.prepare("INSERT INTO " + q
        + " (Selectt, Dsrch, Day1, Emsak, Fajer, Sherook, Dahor, Aser,"
          " Keroob, Makrib, Esha) VALUES (?,?,?,?,?,?,?,?,?,?,?)");
    // With this epoch, 2000-01-01 becomes day 36526.
    const double epoch = julianDay(1899, 12, 30);
    static const int kDaysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kDaysInMonth[month - 1]; ++day) {
            const DayMinutes m
                = dayMinutes(solarEvents(kYear, month, day, city.latitude, city.longitude));
            char key[16];
            // Day 5 of month 3 gives "05/03", within the 10-character CHECK on Dsrch.
            std::snprintf(key, sizeof key, "%02d/%02d", day, month);
            // Resetting reuses the one prepared statement for every row; each bind replaces the
            // last day's value.
            sqlite3_reset(st);
            sqlite3_bind_int(st, 1, month);
            // SQLITE_TRANSIENT has SQLite copy the key, since the buffer is rewritten for the next
            // day.
            sqlite3_bind_text(st, 2, key, -1, SQLITE_TRANSIENT);
            stamp.add(city.table.data(), city.table.size());
            stamp.add(key, std::strlen(key));
            sqlite3_bind_double(st, 3, julianDay(kYear, month, day) - epoch);
            const int times[8]
                = {m.emsak, m.fajer, m.sherook, m.dahor, m.aser, m.keroob, m.makrib, m.esha};
            for (int i = 0; i < 8; ++i) {
                // Each time must lie strictly inside the day: 0 and 1440 are both refused.
                if (times[i] <= 0 || times[i] >= 1440)
                    throw std::runtime_error(
                        city.table + " " + key + ": a time falls outside the day");
                sqlite3_bind_double(st, 4 + i, minutesToDayFraction(times[i]));
                // The stamp takes the int's bytes as they lie in memory, so it follows the size
                // and byte order of int where the tool runs.
                stamp.add(&times[i], sizeof times[i]);
            }
            if (sqlite3_step(st) != SQLITE_DONE) {
                // fail throws, so the statement is finalized first.
                sqlite3_finalize(st);
                db.fail("inserting " + city.table + " " + key);
            }
        }
    }
    sqlite3_finalize(st);
}

// Builds the database under OUTPUT.part and renames it over OUTPUT only once all of it is written.
// A leftover .part is removed first, so that CREATE TABLE does not meet an old table.
void writeDatabase(const std::vector<City> &cities, const std::filesystem::path &output)
{
    std::filesystem::path temp = output;
    temp += ".part";
    std::filesystem::remove(temp);
    {
        // The scope closes the connection before the rename.
        Database db(temp);
        // Fixed settings so that the bytes do not depend on the library's defaults.
        db.exec("PRAGMA page_size = 4096");
        db.exec("PRAGMA journal_mode = OFF");
        db.exec("PRAGMA encoding = 'UTF-8'");
        // All cities go into one transaction.
        db.exec("BEGIN");
        Stamp stamp;
        for (const City &c : cities)
            writeCity(db, c, stamp);
        // Set after every city, so the stamp covers all rows, and inside the same transaction.
        db.exec("PRAGMA user_version = " + std::to_string(stamp.value()));
        db.exec("COMMIT");
    }
    std::filesystem::rename(temp, output);
}

} // namespace

// Exit codes: 2 for wrong arguments, 1 for any failure while reading or writing, 0 on success.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: zelvan_make_data CITY_LIST OUTPUT\n";
        return 2;
    }
    try {
        writeDatabase(readCities(argv[1]), argv[2]);
    } catch (const std::exception &e) {
        std::cerr << "zelvan_make_data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
