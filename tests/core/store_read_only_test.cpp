/*
 * Tests OpenForReading, which reads the database without preparing it. It uses the working copy
 * when that copy is present and sound, and otherwise the packaged file. The tests check that it
 * creates, repairs and replaces nothing in the user folder. readPath reports which file was
 * chosen, and setFajer plants a distinct value so that a read shows it as well. When neither file
 * can be read, both opening and reading throw StoreError.
 */
#include "core/store/prayer_store.h"
#include "store_test_support.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unistd.h>

namespace zelvan::test {
namespace {

DateTime march7()
{
    return DateTime::fromDate(2026, 3, 7);
}

// Rewrites one stored time in a database file, so that a read shows which file it came from.
void setFajer(const std::filesystem::path &file, double value)
{
    sqlite3 *db = nullptr;
    // The file is opened read-write without the create flag, so a missing file fails the assertion
    // instead of making an empty database.
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const std::string sql
        = "UPDATE Benghazi SET Fajer = " + std::to_string(value) + " WHERE Dsrch = '07/03'";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    // The handle is closed before asserting, because a failing ASSERT returns from the function
    // and would leave it open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

TEST(StoreForReading, WithoutAWorkingCopyReadsThePackagedFileAndCreatesNothing)
{
    StoreFolders f;
    auto store = f.makeStore();
    store->OpenForReading();
    // With no working copy the packaged file is read, and afterwards even the user folder's parent
    // is still absent.
    EXPECT_EQ(store->readPath(), f.packaged());
    EXPECT_EQ(store->monthRows(3).size(), 31u);
    store->CloseStore();
    EXPECT_FALSE(std::filesystem::exists(f.userDir.parent_path()));
    EXPECT_TRUE(f.windows.notices.empty());
}

TEST(StoreForReading, PrefersTheWorkingCopy)
{
    StoreFolders f;
    std::filesystem::create_directories(f.userDir);
    std::filesystem::copy_file(f.packaged(), f.working());
    // 0.25 of a day is 06:00, and reading it back shows the working copy was the one opened.
    setFajer(f.working(), 0.25);
    auto store = f.makeStore();
    store->OpenForReading();
    EXPECT_EQ(store->readPath(), f.working());
    EXPECT_EQ(store->LoadDayRow(march7()).Fajer, DateTime(0.25));
}

TEST(StoreForReading, ADamagedWorkingCopyIsLeftAloneAndThePackagedFileRead)
{
    struct Damage {
        const char *what;
        std::function<void(const std::filesystem::path &working, const std::string &packaged)>
            apply;
        // Set for damage that the superuser could still read through.
        bool needsOrdinaryUser = false;
    };
    const Damage damages[] = {
        {"cut short",
            [](const std::filesystem::path &working, const std::string &packaged) {
                writeBytes(working, packaged.substr(0, packaged.size() / 3));
            }},
        {"the city's table missing",
            [](const std::filesystem::path &working, const std::string &packaged) {
                writeBytes(working, packaged);
                alter(working, "DROP TABLE Benghazi");
            }},
        {"unreadable",
            [](const std::filesystem::path &working, const std::string &packaged) {
                writeBytes(working, packaged);
                std::filesystem::permissions(working, std::filesystem::perms::none);
            },
            true},
    };
    for (const Damage &d : damages) {
        SCOPED_TRACE(d.what);
        if (d.needsOrdinaryUser && geteuid() == 0)
            continue; // file permissions do not bind the superuser
        StoreFolders f;
        std::filesystem::create_directories(f.userDir);
        d.apply(f.working(), readBytes(f.packaged()));
        // Read permission is added only long enough to capture the damaged bytes, and then the
        // original bits are restored so the store meets the file as damaged.
        const auto before = std::filesystem::status(f.working()).permissions();
        std::filesystem::permissions(
            f.working(), std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
        const std::string damaged = readBytes(f.working());
        std::filesystem::permissions(f.working(), before);

        auto store = f.makeStore();
        store->OpenForReading();
        EXPECT_EQ(store->readPath(), f.packaged());
        EXPECT_NO_THROW(store->LoadDayRow(march7()));
        store->CloseStore();
        // Read access is added again only so the test can compare the bytes, which the store must
        // not have changed.
        std::filesystem::permissions(
            f.working(), std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
        EXPECT_TRUE(readBytes(f.working()) == damaged);
        // Exactly one entry remains in the user folder, so no replacement, journal or temporary
        // file was left.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.userDir),
                      std::filesystem::directory_iterator()),
            1);
    }
}

TEST(StoreForReading, NoReadableDatabaseIsAnError)
{
    StoreFolders f;
    std::filesystem::remove(f.packaged());
    auto store = f.makeStore();
    // With no working copy and the packaged file gone, both opening and a later read throw, and no
    // working copy appears.
    EXPECT_THROW(store->OpenForReading(), StoreError);
    EXPECT_THROW(store->LoadDayRow(march7()), StoreError);
    EXPECT_FALSE(std::filesystem::exists(f.working()));
    EXPECT_TRUE(f.windows.notices.empty());
}

} // namespace
} // namespace zelvan::test
