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
    explicit ProgramFakes(DateTime now)
        : clock(now)
    {
    }

    ProgramPorts ports(Tray &trayPort)
    {
        return {clock, athanPlayer, secondaryPlayer, trayPort, folders.windows, power, shell, view};
    }
    ProgramPorts ports() { return ports(tray); }
    ProgramPaths paths() const { return {folders.programDir, folders.userDir}; }
    /// A program over these fakes; its show sequence has not run.
    std::unique_ptr<Program> makeProgram() { return std::make_unique<Program>(ports(), paths()); }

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
