#pragma once

#include "core/calendar/date_time.h"
#include "core/store/city_catalogue.h"
#include "core/store/day_row.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace zelvan {

class Windows;

/// The first line of the report of a per-user folder fault; what failed and where follows.
inline constexpr const char *kUserFolderFailure
    = "تعذّر تجهيز نسخة بيانات المواقيت في مجلد المستخدم:\n";

/// A failure to open the store or to read from it; the text says what and where.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The prayer-time store: the packaged database in the program folder, its working
/// copy in the per-user folder, and the one read-only connection to that copy.
/// The connection is opened for each use and closed after it; the current city's
/// table name lasts for the whole run.
class PrayerStore {
public:
    static constexpr const char *kPackagedName = "Data_";
    static constexpr const char *kWorkingName = "Data_.mdb";
    static constexpr int kRowsPerTable = 366;

    /// `programFolder` holds the packaged database; `userFolder` ("Vivivu Zuza")
    /// holds the working copy. `windows` shows the reinstall notice.
    PrayerStore(
        std::filesystem::path programFolder, std::filesystem::path userFolder, Windows &windows);
    ~PrayerStore();
    PrayerStore(const PrayerStore &) = delete;
    PrayerStore &operator=(const PrayerStore &) = delete;

    /// Checks the packaged database, puts the working copy in place (a fresh copy
    /// when it is missing, of the wrong size, of another stamp or damaged) and leaves the
    /// connection open. Throws ProgramEndRequested after the reinstall notice when the
    /// packaged database is unusable, and after UserFolderNotice when the working copy
    /// cannot be put in place.
    void PrepareStore();
    /// The two lines of the reinstall notice.
    static constexpr const char *kReinstallLine1 = "توجد ملفات محذوفة";
    static constexpr const char *kReinstallLine2 = "اعد تنصيب البرنامج";
    /// Shows "توجد ملفات محذوفة" / "اعد تنصيب البرنامج" and throws ProgramEndRequested.
    [[noreturn]] void ReinstallNotice();
    /// Reports a fault of the per-user folder (it cannot be made, a folder stands where the
    /// working copy goes, the disk is full), saying what failed and where, and throws
    /// ProgramEndRequested: reinstalling would not mend it.
    [[noreturn]] void UserFolderNotice(const std::string &problem);
    /// Opens the connection (read-only) if it is closed. Throws StoreError.
    void OpenStore();
    /// Closes the connection; never fails.
    void CloseStore() noexcept;
    /// For programs that only look at the times: opens, read-only, the working copy when it
    /// is there and readable, otherwise the packaged database, without preparing anything.
    /// From then on the store creates, copies and mends no file: a read that fails throws
    /// StoreError to the caller. Throws StoreError when neither file can be read.
    void OpenForReading();
    /// The database file the store reads.
    std::filesystem::path readPath() const;
    bool isOpen() const { return m_db != nullptr; }

    /// Points the store at the city of that Arabic name when it is in the catalogue
    /// and returns true; otherwise keeps the current city and returns false.
    bool SelectCity(std::string_view name);
    /// The current city's table name ("Benghazi" until another city is selected).
    const std::string &tableName() const { return m_table; }

    /// Today's six times (unshifted) from the current city's row for the date's day
    /// key. Opens the connection if it is closed and leaves it open. A damaged
    /// working copy is refreshed from the packaged database and read again; when it
    /// cannot be refreshed, the reinstall notice ends the program (ProgramEndRequested).
    /// Throws StoreError when even a fresh copy has no good row for the day.
    TodayTimes LoadDayRow(DateTime date);
    /// The whole row of the current city for the date's day key; as LoadDayRow.
    DayRow dayRow(DateTime date);
    /// The current city's rows of one month (1..12), in calendar order; as LoadDayRow.
    /// Throws std::invalid_argument for a month outside 1..12.
    std::vector<DayRow> monthRows(int month);
    /// All 366 rows of the current city, in calendar order; as LoadDayRow.
    std::vector<DayRow> allRows();

    std::filesystem::path packagedPath() const { return m_programFolder / kPackagedName; }
    std::filesystem::path workingPath() const { return m_userFolder / kWorkingName; }

private:
    bool packagedIsUsable() const;
    /// Copies the packaged database over the working copy; empty when it worked, otherwise
    /// what failed and where.
    std::string copyPackaged() const;
    void verifyOpenStore();
    template <typename Read> auto readMending(Read read) -> decltype(read());
    enum class Filter { DayKey, Month, All };
    std::vector<DayRow> query(Filter filter, const std::string &key, int month);

    std::filesystem::path m_programFolder;
    std::filesystem::path m_userFolder;
    Windows &m_windows;
    std::string m_table;
    sqlite3 *m_db = nullptr;
    bool m_readOnly = false; // set by OpenForReading: never write or mend a file
    std::filesystem::path m_readOnlyPath;
};

} // namespace zelvan
