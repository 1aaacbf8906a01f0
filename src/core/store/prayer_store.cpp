#include "core/store/prayer_store.h"

#include "core/expected_sizes.h"
#include "core/files/regular_file.h"
#include "core/ports.h"
#include "core/program_end.h"

#include <sqlite3.h>

#include <memory>
#include <system_error>

namespace zelvan {

namespace {

constexpr const char *kColumns
    = "Selectt, Dsrch, Day1, Emsak, Fajer, Sherook, Dahor, Aser, Keroob, Makrib, Esha";
constexpr int kTimeColumns = 8;

struct StatementDeleter {
    void operator()(sqlite3_stmt *st) const { sqlite3_finalize(st); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

std::string tableIdentifier(std::string_view table)
{
    return "\"" + std::string(table) + "\"";
}

Statement prepare(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        throw StoreError(
            "prayer-time store: cannot query (" + std::string(sqlite3_errmsg(db)) + "): " + sql);
    }
    return Statement(st);
}

bool isNumber(sqlite3_stmt *st, int column)
{
    const int type = sqlite3_column_type(st, column);
    return type == SQLITE_FLOAT || type == SQLITE_INTEGER;
}

DayRow readRow(sqlite3_stmt *st, std::string_view table)
{
    auto damaged = [&](const std::string &what) {
        return StoreError(
            "prayer-time store: damaged row in table " + std::string(table) + ": " + what);
    };
    if (!isNumber(st, 0) || sqlite3_column_type(st, 1) != SQLITE_TEXT || !isNumber(st, 2))
        throw damaged("Selectt, Dsrch or Day1 missing");
    DayRow row;
    row.Selectt = sqlite3_column_int(st, 0);
    row.Dsrch = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
    row.Day1 = DateTime(sqlite3_column_double(st, 2));
    DateTime *times[kTimeColumns] = {&row.Emsak, &row.Fajer, &row.Sherook, &row.Dahor, &row.Aser,
        &row.Keroob, &row.Makrib, &row.Esha};
    for (int i = 0; i < kTimeColumns; ++i) {
        const double value = sqlite3_column_double(st, 3 + i);
        // A time of day carries no date: anything outside [0, 1) is not a stored time.
        if (!isNumber(st, 3 + i) || !(value >= 0.0 && value < 1.0))
            throw damaged("a time of day is missing or out of range on " + row.Dsrch);
        *times[i] = DateTime(value);
    }
    if (row.Selectt < 1 || row.Selectt > 12)
        throw damaged("month out of range on " + row.Dsrch);
    return row;
}

// The stamp the data tool puts in a database's header (`PRAGMA user_version`, the big-endian
// number at byte 60), read without opening the database; nothing for a file that is not one.
std::optional<std::uint32_t> databaseStamp(const std::filesystem::path &file)
{
    static constexpr std::string_view kMagic {"SQLite format 3\0", 16};
    RegularFile opened(file);
    const std::string header = opened.readSome(64);
    if (header.size() < 64 || header.compare(0, kMagic.size(), kMagic) != 0)
        return std::nullopt;
    std::uint32_t stamp = 0;
    for (int i = 60; i < 64; ++i)
        stamp = (stamp << 8) | static_cast<unsigned char>(header[static_cast<std::size_t>(i)]);
    return stamp;
}

} // namespace

PrayerStore::PrayerStore(
    std::filesystem::path programFolder, std::filesystem::path userFolder, Windows &windows)
    : m_programFolder(std::move(programFolder))
    , m_userFolder(std::move(userFolder))
    , m_windows(windows)
    , m_table(CityCatalogue::defaultCity().table)
{
}

PrayerStore::~PrayerStore()
{
    CloseStore();
}

void PrayerStore::ReinstallNotice()
{
    CloseStore();
    m_windows.showNotice(kReinstallLine1, kReinstallLine2);
    throw ProgramEndRequested();
}

bool PrayerStore::packagedIsUsable() const
{
    const std::optional<std::uint64_t> expected = expectedSize(kPackagedName);
    const std::optional<std::uint64_t> actual = readableFileSize(packagedPath());
    return expected && actual && *expected == *actual;
}

std::string PrayerStore::copyPackaged() const
{
    // Copy beside the working copy and rename over it, so that a failed copy never
    // leaves a half-written working copy behind.
    std::filesystem::path part = workingPath();
    part += ".part";
    std::error_code ec;
    std::filesystem::remove(part, ec); // whatever a killed copy left, a named pipe included
    ec.clear();
    std::filesystem::copy_file(
        packagedPath(), part, std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::path failed = part;
    if (!ec) {
        failed = workingPath();
        std::filesystem::rename(part, workingPath(), ec);
    }
    if (!ec)
        return {};
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return failed.string() + ": " + ec.message();
}

void PrayerStore::UserFolderNotice(const std::string &problem)
{
    CloseStore();
    m_windows.showErrorReport(kUserFolderFailure + problem);
    throw ProgramEndRequested();
}

void PrayerStore::PrepareStore()
{
    if (!packagedIsUsable())
        ReinstallNotice();

    // Faults of the per-user folder are the user's to mend, not a reason to reinstall: they
    // are reported with what failed and where.
    std::error_code ec;
    std::filesystem::create_directories(m_userFolder, ec);
    if (ec)
        UserFolderNotice(m_userFolder.string() + ": " + ec.message());

    // A corrected database keeps its size: the stamps tell an old working copy from a current one.
    const std::optional<std::uint64_t> working = readableFileSize(workingPath());
    if (!working || working != expectedSize(kPackagedName)
        || databaseStamp(workingPath()) != databaseStamp(packagedPath())) {
        if (const std::string problem = copyPackaged(); !problem.empty())
            UserFolderNotice(problem);
    }

    CloseStore();
    try {
        OpenStore();
        verifyOpenStore();
        return;
    } catch (const StoreError &) {
        CloseStore();
    }
    // The working copy has the right size but is damaged: replace it once more.
    if (const std::string problem = copyPackaged(); !problem.empty())
        UserFolderNotice(problem);
    try {
        OpenStore();
        verifyOpenStore();
        return;
    } catch (const StoreError &) {
    }
    // A fresh copy of the packaged database that is damaged: the program folder is.
    ReinstallNotice();
}

void PrayerStore::OpenForReading()
{
    CloseStore();
    m_readOnly = true;
    std::string reasons;
    for (const std::filesystem::path &file : {workingPath(), packagedPath()}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        m_readOnlyPath = file;
        try {
            OpenStore();
            verifyOpenStore();
            return;
        } catch (const StoreError &e) {
            CloseStore();
            reasons += std::string("; ") + e.what();
        }
    }
    m_readOnlyPath.clear();
    throw StoreError("prayer-time store: no readable database, neither " + workingPath().string()
        + " nor " + packagedPath().string() + reasons);
}

std::filesystem::path PrayerStore::readPath() const
{
    return m_readOnlyPath.empty() ? workingPath() : m_readOnlyPath;
}

void PrayerStore::OpenStore()
{
    if (m_db != nullptr)
        return;
    if (m_readOnly && m_readOnlyPath.empty())
        throw StoreError("prayer-time store: no readable database");
    const std::string path = readPath().string();
    // SQLite would wait on a named pipe put in the database's place.
    if (const std::string problem = regularFileProblem(readPath()); !problem.empty())
        throw StoreError("prayer-time store: cannot open " + problem);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        // The store reads a row or a month at a time, but the check at start-up reads every
        // page: with the default cache the whole file would stay in the heap after the store
        // is closed again. 32 pages serve every read.
        sqlite3_exec(db, "PRAGMA cache_size = 32", nullptr, nullptr, nullptr);
        // Opening is lazy: reading the schema finds out whether this is a database.
        if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)
            == SQLITE_OK) {
            m_db = db;
            return;
        }
    }
    const std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    throw StoreError("prayer-time store: cannot open " + path + " (" + reason + ")");
}

void PrayerStore::CloseStore() noexcept
{
    if (m_db != nullptr) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void PrayerStore::verifyOpenStore()
{
    {
        Statement st = prepare(m_db, "PRAGMA quick_check");
        if (sqlite3_step(st.get()) != SQLITE_ROW
            || std::string_view(reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 0)))
                != "ok")
            throw StoreError("prayer-time store: the working copy is damaged");
    }
    for (const CityEntry &city : CityCatalogue::entries()) {
        // Preparing the full select checks the table and its columns.
        prepare(m_db,
            std::string("SELECT ") + kColumns + " FROM " + tableIdentifier(city.table)
                + " WHERE 0");
        Statement st = prepare(m_db, "SELECT count(*) FROM " + tableIdentifier(city.table));
        if (sqlite3_step(st.get()) != SQLITE_ROW
            || sqlite3_column_int(st.get(), 0) != kRowsPerTable)
            throw StoreError("prayer-time store: table " + std::string(city.table)
                + " does not hold a row for every day");
    }
}

bool PrayerStore::SelectCity(std::string_view name)
{
    const CityEntry *city = CityCatalogue::findByName(name);
    if (city == nullptr)
        return false;
    m_table = city->table;
    return true;
}

std::vector<DayRow> PrayerStore::query(Filter filter, const std::string &key, int month)
{
    OpenStore();
    // The table name is always one of the catalogue's; the key and month are bound.
    std::string sql = std::string("SELECT ") + kColumns + " FROM " + tableIdentifier(m_table);
    switch (filter) {
    case Filter::DayKey: sql += " WHERE Dsrch = ?1"; break;
    case Filter::Month: sql += " WHERE Selectt = ?1"; break;
    case Filter::All: break;
    }
    sql += " ORDER BY rowid";
    Statement st = prepare(m_db, sql);
    if (filter == Filter::DayKey)
        sqlite3_bind_text(st.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
    else if (filter == Filter::Month)
        sqlite3_bind_int(st.get(), 1, month);

    std::vector<DayRow> rows;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        rows.push_back(readRow(st.get(), m_table));
        if (filter == Filter::DayKey)
            return rows;
    }
    if (rc != SQLITE_DONE)
        throw StoreError(
            "prayer-time store: cannot read table " + m_table + " (" + sqlite3_errmsg(m_db) + ")");
    return rows;
}

template <typename Read> auto PrayerStore::readMending(Read read) -> decltype(read())
{
    if (m_readOnly)
        return read();
    try {
        return read();
    } catch (const StoreError &) {
        // Fall through to refreshing the working copy.
    }
    CloseStore();
    if (!packagedIsUsable())
        ReinstallNotice();
    if (const std::string problem = copyPackaged(); !problem.empty())
        UserFolderNotice(problem);
    try {
        OpenStore();
        verifyOpenStore();
    } catch (const StoreError &) {
        ReinstallNotice(); // a fresh copy of the packaged database is damaged
    }
    return read(); // a fresh copy that still fails: the StoreError reaches the caller
}

DayRow PrayerStore::dayRow(DateTime date)
{
    const std::string key = date.dayKey();
    return readMending([&] {
        std::vector<DayRow> rows = query(Filter::DayKey, key, 0);
        if (rows.empty())
            throw StoreError("prayer-time store: table " + m_table + " has no row for " + key);
        return rows.front();
    });
}

TodayTimes PrayerStore::LoadDayRow(DateTime date)
{
    return todayTimesOf(dayRow(date));
}

std::vector<DayRow> PrayerStore::monthRows(int month)
{
    if (month < 1 || month > 12)
        throw std::invalid_argument("month out of range: " + std::to_string(month));
    return readMending([&] {
        std::vector<DayRow> rows = query(Filter::Month, {}, month);
        if (rows.empty())
            throw StoreError("prayer-time store: table " + m_table + " has no rows for month "
                + std::to_string(month));
        return rows;
    });
}

std::vector<DayRow> PrayerStore::allRows()
{
    return readMending([&] {
        std::vector<DayRow> rows = query(Filter::All, {}, 0);
        if (rows.size() != kRowsPerTable)
            throw StoreError(
                "prayer-time store: table " + m_table + " does not hold a row for every day");
        return rows;
    });
}

} // namespace zelvan
