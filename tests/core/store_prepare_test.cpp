/*
 * Tests how PrepareStore turns the per-user working copy of the database into a usable one from
 * the packaged file, and when it ends the program instead. Each test builds fresh StoreFolders and
 * may plant a damaged, stale or odd file. It then runs PrepareStore on a new store and checks the
 * working copy's bytes, the notices and error reports gathered in f.windows, and whether the store
 * is open. A working copy of the wrong size, with an older stamp, damaged or unreadable, is
 * replaced without a notice. A missing, wrongly sized or unusable packaged file brings one
 * reinstall notice and ProgramEndRequested, while a fault in the user folder brings an error
 * report instead. The last tests cover read errors that reach the caller as StoreError.
 */
#include "core/program_end.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvan::test {
namespace {

// This exact text is expected as the only notice whenever the packaged database cannot be used.
const std::string kNotice = "توجد ملفات محذوفة|اعد تنصيب البرنامج";

// A function, not a constant: namespace-scope initialisation order across files is unspecified.
DateTime march7()
{
    // The time of day does not matter to the reads, which all use the 07/03 row.
    return DateTime::fromCivil({2026, 3, 7, 9, 15, 0, 0});
}

TEST(PrepareStore, FirstStartCreatesTheUserFolderAndTheWorkingCopy)
{
    StoreFolders f;
    // Even the parent of the user folder is absent at the start, so PrepareStore has to create the
    // whole path.
    ASSERT_FALSE(std::filesystem::exists(f.userDir.parent_path()));
    auto store = f.makeStore();
    store->PrepareStore();

    EXPECT_TRUE(store->isOpen());
    EXPECT_TRUE(f.windows.notices.empty());
    ASSERT_TRUE(std::filesystem::is_regular_file(f.working()));
    // The new working copy is a byte-for-byte copy of the packaged file.
    EXPECT_TRUE(readBytes(f.working()) == readBytes(f.packaged()));

    // Until a city is chosen the store reads Benghazi.
    EXPECT_EQ(store->tableName(), "Benghazi");
    const TodayTimes first = store->LoadDayRow(march7());
    ASSERT_TRUE(store->SelectCity("بنغازي"));
    // Choosing Benghazi gives the same times as the default, while Tripoli gives different ones,
    // which shows that the default reads Benghazi's table.
    EXPECT_EQ(store->LoadDayRow(march7()), first);
    ASSERT_TRUE(store->SelectCity("طرابلس"));
    EXPECT_NE(store->LoadDayRow(march7()), first);
}

TEST(PrepareStore, ReadingNeverChangesTheWorkingCopy)
{
    StoreFolders f;
    auto store = f.makeStore();
    store->PrepareStore();
    const std::string before = readBytes(f.working());
    for (const CityEntry &city : CityCatalogue::entries()) {
        store->SelectCity(city.name);
        store->allRows();
    }
    store->CloseStore();
    store->CloseStore(); // closing twice is harmless
    EXPECT_TRUE(readBytes(f.working()) == before);
    // No SQLite journal is left beside the working copy after reading and closing.
    EXPECT_FALSE(std::filesystem::exists(f.userDir / "Data_.mdb-journal"));
}

TEST(PrepareStore, WorkingCopyOfTheWrongSizeIsReplacedSilently)
{
    const std::string packaged = readBytes(builtDatabase());
    // All three sizes differ from the packaged file's size, and that difference alone causes a
    // replacement without a notice.
    const std::string variants[] = {
        packaged.substr(0, packaged.size() / 2), // cut short
        "", // emptied
        packaged + "x", // grown
    };
    for (const std::string &bytes : variants) {
        StoreFolders f;
        std::filesystem::create_directories(f.userDir);
        writeBytes(f.working(), bytes);
        auto store = f.makeStore();
        store->PrepareStore();
        EXPECT_TRUE(f.windows.notices.empty());
        EXPECT_TRUE(readBytes(f.working()) == packaged)
            << "variant of " << bytes.size() << " bytes";
        // The replaced copy can be read at once.
        EXPECT_EQ(store->dayRow(march7()).Dsrch, "07/03");
    }
}

// A corrected database keeps its size: the packaged file's stamp tells the working copy of an
// earlier release from a current one.
TEST(PrepareStore, WorkingCopyOfAnEarlierReleaseWithTheSameSizeIsRefreshed)
{
    StoreFolders f;
    std::filesystem::create_directories(f.userDir);
    std::filesystem::copy_file(f.packaged(), f.working());
    // Both statements rewrite existing pages, so the file keeps its size and only the stamp shows
    // the copy is stale.
    alter(f.working(),
        "UPDATE Benghazi SET Fajer = 0.2 WHERE Dsrch = '07/03'; PRAGMA user_version = 12345");
    ASSERT_EQ(std::filesystem::file_size(f.working()), std::filesystem::file_size(f.packaged()));
    ASSERT_FALSE(readBytes(f.working()) == readBytes(f.packaged()));

    auto store = f.makeStore();
    store->PrepareStore();
    EXPECT_TRUE(f.windows.notices.empty());
    EXPECT_TRUE(readBytes(f.working()) == readBytes(f.packaged()));
    // The changed Fajer is gone, so the row now comes from the packaged copy.
    EXPECT_NE(store->dayRow(march7()).Fajer.value(), 0.2);
}

TEST(PrepareStore, ThePackagedDatabaseCarriesAStampAndACurrentCopyIsKept)
{
    const std::string packaged = readBytes(builtDatabase());
    // SQLite keeps user_version in four bytes at offset 60 of the file header, so a non-zero value
    // there means the stamp is set.
    ASSERT_GE(packaged.size(), 64u);
    EXPECT_NE(packaged.substr(60, 4), std::string(4, '\0')) << "PRAGMA user_version is set";

    StoreFolders f;
    f.makeStore()->PrepareStore();
    const auto written = std::filesystem::last_write_time(f.working());
    // The modification time is moved back an hour. A second PrepareStore that rewrote the file
    // would change it, so an unchanged time shows the current copy was kept.
    std::filesystem::last_write_time(f.working(), written - std::chrono::hours(1));
    f.makeStore()->PrepareStore();
    EXPECT_EQ(std::filesystem::last_write_time(f.working()), written - std::chrono::hours(1));
}

// A named pipe where a database should be would hold SQLite, and the program, until some
// writer came: it is never opened for reading.
TEST(PrepareStore, ANamedPipeInPlaceOfTheWorkingCopyIsReplacedWithoutWaiting)
{
    StoreFolders f;
    std::filesystem::create_directories(f.userDir);
    // If PrepareStore opened this pipe for reading, the test would block with no writer instead of
    // finishing.
    ASSERT_EQ(::mkfifo(f.working().c_str(), 0600), 0);
    auto store = f.makeStore();
    store->PrepareStore();
    EXPECT_TRUE(f.windows.notices.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(f.working()));
    EXPECT_EQ(store->dayRow(march7()).Dsrch, "07/03");
}

TEST(PrepareStore, DamagedWorkingCopyOfTheRightSizeIsRecovered)
{
    const std::string packaged = readBytes(builtDatabase());
    // Each kind of damage keeps the file at the packaged size, so it can only be found by checking
    // the content.
    struct Damage {
        const char *what;
        std::function<void(const std::filesystem::path &)> apply;
    };
    const Damage damages[] = {
        {"zeroed pages",
            [&](const std::filesystem::path &file) {
                std::string bytes = packaged;
                // Zeroes seven 8192-byte stretches from offset 8192 up to 65536 and leaves the
                // first 8192 bytes, header included, untouched.
                std::fill(bytes.begin() + 8192, bytes.begin() + 8192 * 8, '\0');
                writeBytes(file, bytes);
            }},
        {"not a database",
            [&](const std::filesystem::path &file) {
                // Bytes of the right length, but with no SQLite header at all.
                writeBytes(file, std::string(packaged.size(), 'z'));
            }},
        {"a city table renamed",
            [&](const std::filesystem::path &file) {
                writeBytes(file, packaged);
                alter(file, "ALTER TABLE Tripoli RENAME TO Tripolx");
            }},
        {"a city table missing",
            [&](const std::filesystem::path &file) {
                writeBytes(file, packaged);
                alter(file, "DROP TABLE Mosrata");
            }},
        {"a day's row deleted",
            [&](const std::filesystem::path &file) {
                // Only one day of one city is gone, so checking table names alone would miss it.
                writeBytes(file, packaged);
                alter(file, "DELETE FROM Benghazi WHERE Dsrch = '07/03'");
            }},
    };
    for (const Damage &d : damages) {
        StoreFolders f;
        std::filesystem::create_directories(f.userDir);
        d.apply(f.working());
        // The size is asserted equal, so each case reaches the content checks and not the
        // size-based replacement.
        ASSERT_EQ(std::filesystem::file_size(f.working()), packaged.size()) << d.what;
        auto store = f.makeStore();
        store->PrepareStore();
        EXPECT_TRUE(f.windows.notices.empty()) << d.what;
        EXPECT_TRUE(readBytes(f.working()) == packaged) << d.what;
        EXPECT_EQ(store->dayRow(march7()).Dsrch, "07/03") << d.what;
    }
}

// A working copy the user cannot read (its permissions changed by hand) is replaced from the
// packaged database like any other damaged copy.
TEST(PrepareStore, UnreadableWorkingCopyIsRecovered)
{
    // The superuser can read a file with no permissions, so this damage would not take effect.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    StoreFolders f;
    std::filesystem::create_directories(f.userDir);
    std::filesystem::copy_file(f.packaged(), f.working());
    // perms::none clears every read, write and execute bit, so opening the copy fails.
    std::filesystem::permissions(f.working(), std::filesystem::perms::none);
    auto store = f.makeStore();
    store->PrepareStore();
    EXPECT_TRUE(f.windows.notices.empty());
    // An unreadable copy counts as damage and not as a user-folder fault, so no error report is
    // made either.
    EXPECT_TRUE(f.windows.errorReports.empty());
    EXPECT_TRUE(readBytes(f.working()) == readBytes(f.packaged()));
    EXPECT_EQ(store->dayRow(march7()).Dsrch, "07/03");
}

TEST(PrepareStore, MissingDayRowFoundWhileRunningIsMendedFromThePackagedDatabase)
{
    StoreFolders f;
    auto store = f.makeStore();
    store->PrepareStore();
    // The store is closed so that alter can change the file from outside. The next dayRow then
    // finds the row missing and mends the working copy from the packaged file.
    store->CloseStore();
    alter(f.working(), "DELETE FROM Benghazi WHERE Dsrch = '07/03'");

    const DayRow row = store->dayRow(march7());
    EXPECT_EQ(row.Dsrch, "07/03");
    EXPECT_EQ(row.Selectt, 3);
    EXPECT_TRUE(f.windows.notices.empty());
    // Afterwards the whole working copy matches the packaged bytes, not just the one row.
    EXPECT_TRUE(readBytes(f.working()) == readBytes(f.packaged()));
}

TEST(PrepareStore, PackagedDatabaseMissingOrOfTheWrongSizeEndsTheProgram)
{
    const std::string packaged = readBytes(builtDatabase());
    const char *cases[] = {"missing", "cut short", "grown"};
    for (const char *what : cases) {
        StoreFolders f;
        // A good working copy from an earlier start does not help.
        std::filesystem::create_directories(f.userDir);
        // A good working copy is planted first, which shows the packaged file is checked even when
        // the working copy would do.
        writeBytes(f.working(), packaged);
        if (std::string(what) == "missing")
            std::filesystem::remove(f.packaged());
        else if (std::string(what) == "cut short")
            writeBytes(f.packaged(), packaged.substr(0, packaged.size() - 1));
        else
            writeBytes(f.packaged(), packaged + "\n");

        auto store = f.makeStore();
        // After the single notice, ProgramEndRequested is thrown, the store stays closed and the
        // working copy is left as it was.
        EXPECT_THROW(store->PrepareStore(), ProgramEndRequested) << what;
        ASSERT_EQ(f.windows.notices.size(), 1u) << what;
        EXPECT_EQ(f.windows.notices[0], kNotice);
        EXPECT_FALSE(store->isOpen());
        EXPECT_TRUE(readBytes(f.working()) == packaged) << what;
    }
}

TEST(PrepareStore, PackagedDatabaseMissingOnFirstStartTouchesNothing)
{
    StoreFolders f;
    std::filesystem::remove(f.packaged());
    auto store = f.makeStore();
    EXPECT_THROW(store->PrepareStore(), ProgramEndRequested);
    EXPECT_EQ(f.windows.notices.size(), 1u);
    // A failed first start leaves nothing behind, not even the user folder.
    EXPECT_FALSE(std::filesystem::exists(f.userDir));
}

TEST(PrepareStore, StoreThatCannotBeMadeUsableEndsTheProgram)
{
    const std::string packaged = readBytes(builtDatabase());
    {
        // The packaged database itself is damaged but of the right size.
        StoreFolders f;
        // Zero bytes of the right size pass the size check but are no database, and the only
        // source to recover from is the file itself.
        writeBytes(f.packaged(), std::string(packaged.size(), '\0'));
        auto store = f.makeStore();
        EXPECT_THROW(store->PrepareStore(), ProgramEndRequested);
        EXPECT_EQ(f.windows.notices, std::vector<std::string> {kNotice});
    }
}

// Faults of the per-user folder say what failed and where; reinstalling would not mend them.
TEST(PrepareStore, AUserFolderFaultIsReportedWithWhatFailedAndWhere)
{
    struct Fault {
        const char *what;
        std::function<void(StoreFolders &)> make;
        std::string where;
    };
    // Each fault puts the wrong kind of entry where a file or folder must go. The report must
    // start with kUserFolderFailure and name that path.
    const Fault faults[] = {
        {"a folder stands where the working copy goes",
            [](StoreFolders &f) { std::filesystem::create_directories(f.working() / "x"); },
            "Data_.mdb"},
        {"a file stands where the per-user folder goes",
            [](StoreFolders &f) {
                std::filesystem::create_directories(f.userDir.parent_path());
                writeBytes(f.userDir, "x");
            },
            "Vivivu Zuza"},
    };
    for (const Fault &fault : faults) {
        SCOPED_TRACE(fault.what);
        StoreFolders f;
        fault.make(f);
        auto store = f.makeStore();
        EXPECT_THROW(store->PrepareStore(), ProgramEndRequested);
        EXPECT_TRUE(f.windows.notices.empty()) << "no reinstall notice";
        ASSERT_EQ(f.windows.errorReports.size(), 1u);
        const std::string &report = f.windows.errorReports[0];
        // rfind from position 0 can only match at the start, so this checks that the report begins
        // with kUserFolderFailure.
        EXPECT_EQ(report.rfind(kUserFolderFailure, 0), 0u) << report;
        EXPECT_NE(report.find(fault.where), std::string::npos) << report;
        EXPECT_FALSE(store->isOpen());
    }
}

// Without PrepareStore first there is no working copy, so OpenStore throws a StoreError naming the
// file, and no notice is shown.
TEST(PrayerStore, OpenStoreFailureReachesTheCaller)
{
    StoreFolders f;
    auto store = f.makeStore();
    try {
        store->OpenStore();
        FAIL() << "opened a working copy that does not exist";
    } catch (const StoreError &e) {
        EXPECT_NE(std::string(e.what()).find("Data_.mdb"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(store->isOpen());
    EXPECT_TRUE(f.windows.notices.empty());
}

TEST(PrayerStore, BadRowThatAFreshCopyDoesNotMendReachesTheCaller)
{
    StoreFolders f;
    // The packaged database passes every check but one row holds a time with a date.
    alter(f.packaged(), "UPDATE Benghazi SET Fajer = 2.25 WHERE Dsrch = '07/03'");
    ASSERT_EQ(
        std::filesystem::file_size(f.packaged()), std::filesystem::file_size(builtDatabase()));
    auto store = f.makeStore();
    store->PrepareStore();
    try {
        store->LoadDayRow(march7());
        FAIL() << "read a damaged row";
    } catch (const StoreError &e) {
        // The error names both the table and the day key of the bad row.
        const std::string text = e.what();
        EXPECT_NE(text.find("Benghazi"), std::string::npos) << text;
        EXPECT_NE(text.find("07/03"), std::string::npos) << text;
    }
    EXPECT_TRUE(f.windows.notices.empty());
    // Other days still read.
    EXPECT_EQ(store->dayRow(march7() + 1).Dsrch, "08/03");
}

} // namespace
} // namespace zelvan::test
