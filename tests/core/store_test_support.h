#pragma once

// A program folder holding a copy of the built packaged database, an empty home for
// the per-user folder, and a store over them.

#include "core/store/prayer_store.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

namespace zelvan::test {

inline std::filesystem::path builtDatabase()
{
    return std::filesystem::path(ZELVAN_PROGRAM_DIR) / PrayerStore::kPackagedName;
}

/// Runs SQL on a database file, read-write; for damaging copies in tests.
inline void alter(const std::filesystem::path &file, const std::string &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

struct StoreFolders {
    StoreFolders()
    {
        std::filesystem::create_directory(programDir);
        std::filesystem::copy_file(builtDatabase(), programDir / PrayerStore::kPackagedName);
    }

    std::unique_ptr<PrayerStore> makeStore()
    {
        return std::make_unique<PrayerStore>(programDir, userDir, windows);
    }
    std::filesystem::path packaged() const { return programDir / PrayerStore::kPackagedName; }
    std::filesystem::path working() const { return userDir / PrayerStore::kWorkingName; }

    TempDir root;
    std::filesystem::path programDir = root / "program";
    std::filesystem::path userDir = root / "home" / "Vivivu Zuza";
    FakeWindows windows;
};

} // namespace zelvan::test
