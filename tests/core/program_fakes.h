#pragma once

// A program object's surroundings for tests: a program folder with the built database, an
// empty per-user folder, a fake of every port, and the settings file's helpers.

#include "core/program/program.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "store_test_support.h"
#include "support/fake_clock.h"

#include <memory>
#include <string>

namespace zelvan::test {

struct ProgramFakes {
    explicit ProgramFakes(DateTime now = DateTime::fromDate(2026, 1, 1))
        : clock(now)
    {
    }

    /// The ports, with the fake windows or real ones.
    ProgramPorts ports(Windows &windowsPort)
    {
        return {clock, athanPlayer, secondaryPlayer, tray, windowsPort, power, shell, view};
    }
    ProgramPorts ports() { return ports(folders.windows); }
    ProgramPaths paths() const { return {folders.programDir, folders.userDir}; }
    /// A program over these fakes; its show sequence has not run.
    std::unique_ptr<Program> makeProgram() { return makeProgram(folders.windows); }
    std::unique_ptr<Program> makeProgram(Windows &windowsPort)
    {
        return std::make_unique<Program>(ports(windowsPort), paths());
    }

    void store(const SettingKey &key, const std::string &text)
    {
        std::filesystem::create_directories(folders.userDir);
        SettingsStore(settingsFilePath(folders.userDir)).WriteString(key, text);
    }
    std::string stored(const SettingKey &key) const
    {
        return SettingsStore(settingsFilePath(folders.userDir))
            .ReadString(key.section, key.key, "<missing>");
    }

    StoreFolders folders;
    FakeClock clock;
    FakeAudioPlayer athanPlayer, secondaryPlayer;
    FakeTray tray;
    FakePower power;
    FakeShell shell;
    FakeMainView view;
};

} // namespace zelvan::test
