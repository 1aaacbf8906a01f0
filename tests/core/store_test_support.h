#pragma once

// A program folder holding a copy of the built packaged database, an empty home for
// the per-user folder, and a store over them.

#include "core/store/prayer_store.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <memory>

namespace zelvan::test {

inline std::filesystem::path builtDatabase()
{
    return std::filesystem::path(ZELVAN_PROGRAM_DIR) / PrayerStore::kPackagedName;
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
