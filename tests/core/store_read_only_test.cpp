#include "core/store/prayer_store.h"
#include "store_test_support.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>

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
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const std::string sql
        = "UPDATE Benghazi SET Fajer = " + std::to_string(value) + " WHERE Dsrch = '07/03'";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

TEST(StoreForReading, WithoutAWorkingCopyReadsThePackagedFileAndCreatesNothing)
{
    StoreFolders f;
    auto store = f.makeStore();
    store->OpenForReading();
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
    setFajer(f.working(), 0.25);
    auto store = f.makeStore();
    store->OpenForReading();
    EXPECT_EQ(store->readPath(), f.working());
    EXPECT_EQ(store->LoadDayRow(march7()).Fajer, DateTime(0.25));
}

TEST(StoreForReading, ADamagedWorkingCopyIsLeftAloneAndThePackagedFileRead)
{
    StoreFolders f;
    std::filesystem::create_directories(f.userDir);
    const std::string packaged = readBytes(f.packaged());
    const std::string damaged = packaged.substr(0, packaged.size() / 3);
    writeBytes(f.working(), damaged);

    auto store = f.makeStore();
    store->OpenForReading();
    EXPECT_EQ(store->readPath(), f.packaged());
    EXPECT_NO_THROW(store->LoadDayRow(march7()));
    store->CloseStore();
    EXPECT_TRUE(readBytes(f.working()) == damaged);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.userDir),
                  std::filesystem::directory_iterator()),
        1);
}

TEST(StoreForReading, NoReadableDatabaseIsAnError)
{
    StoreFolders f;
    std::filesystem::remove(f.packaged());
    auto store = f.makeStore();
    EXPECT_THROW(store->OpenForReading(), StoreError);
    EXPECT_THROW(store->LoadDayRow(march7()), StoreError);
    EXPECT_FALSE(std::filesystem::exists(f.working()));
    EXPECT_TRUE(f.windows.notices.empty());
}

} // namespace
} // namespace zelvan::test
