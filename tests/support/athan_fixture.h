#pragma once

// A program folder with athan recordings, a settings file and fake ports, for the tests of the
// athan window and the muezzin chooser.

#include "core/athan/athan_playback.h"
#include "core/athan/athan_recordings.h"
#include "core/settings/settings_store.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvan::test {

class AthanFixture : public ::testing::Test {
protected:
    AthanFixture()
    {
        for (int row = 1; row <= 6; ++row)
            giveRecording(row);
    }

    /// A recording of row 1..6 that can be played (an MP3 tag in front; its size is not the
    /// excluded one).
    void giveRecording(int row, std::size_t size = 4096)
    {
        std::string bytes = std::string("ID3").substr(0, size);
        bytes.resize(size, 'x');
        writeBytes(recordingPath(row), bytes);
    }
    std::filesystem::path recordingPath(int row) const
    {
        return program / std::string(AthanRecordings[row - 1].name);
    }
    /// A recording of row 1..6 whose size is exactly the excluded one.
    void giveExcludedRecording(int row) { giveRecording(row, AthanRecordings[row - 1].excludedSize); }
    void removeRecording(int row) { std::filesystem::remove(recordingPath(row)); }

    void store(const SettingKey &key, const std::string &text)
    {
        SettingsStore(settingsFile()).WriteString(key, text);
    }
    /// The stored text, "<missing>" when the key is not in the file.
    std::string stored(const SettingKey &key) const
    {
        return SettingsStore(settingsFile()).ReadString(key.section, key.key, "<missing>");
    }
    std::filesystem::path settingsFile() const { return user / "Qor_File.ini"; }

    TempDir program;
    TempDir user;
    FakeAudioPlayer player;
    FakeTray tray;
    FakeWindows windows;
    AthanContext context {player, tray, windows, program.path(), settingsFile()};
};

} // namespace zelvan::test
