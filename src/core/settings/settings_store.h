#pragma once

#include "core/settings/atomic_file.h"
#include "core/settings/profile_file.h"
#include "core/settings/settings_keys.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelvan {

/// The settings file inside the per-user folder.
std::filesystem::path settingsFilePath(const std::filesystem::path &userFolder);

/// A write to the settings file that the system refused (read-only file or folder, full disk).
/// The file is left as it was. It goes to the application's error report like any failure.
class SettingsWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The settings file: a profile file stored in Windows-1256, read and written as UTF-8 text. A
/// file a Linux editor saved in UTF-8 is read as such (see settingsBytesAsCp1256) and written
/// back in Windows-1256 at the next write.
///
/// A store is opened on the file's path, used for one operation and dropped. It holds nothing
/// between calls: every read looks at the file as it is now, and every write reads the file,
/// changes the one key and replaces the whole file atomically before it returns.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file, WriteFunction write = {});

    const std::filesystem::path &file() const { return m_file; }

    /// The key's text, or `defaultText` when the file, the section or the key is missing (or the
    /// file cannot be read).
    std::string ReadString(
        std::string_view section, std::string_view key, std::string_view defaultText) const;
    std::string ReadString(const SettingKey &key) const;

    /// Stores the text under the key, creating the file, section or key as needed. Throws
    /// SettingsWriteError when the file cannot be read or written; the file is then unchanged.
    void WriteString(std::string_view section, std::string_view key, std::string_view text);
    void WriteString(const SettingKey &key, std::string_view text);

    /// The whole file at once, for an operation that touches many keys (values in the file's
    /// own encoding; see ProfileFile). `load` fails only when the file exists and cannot be read.
    struct Loaded {
        ProfileFile profile;
        std::string bytes; // the file as read
        std::string error;
    };
    Loaded load() const;
    /// Writes the profile as the whole file unless it equals `previousBytes`. On failure the
    /// result holds the error text the program shows, and the file is unchanged.
    FileResult save(const ProfileFile &profile, std::string_view previousBytes = {}) const;

private:
    std::filesystem::path m_file;
    WriteFunction m_write;
};

/// The text the program shows when the settings file cannot be written (or read for a write).
std::string settingsWriteErrorText(const std::string &reason);

} // namespace zelvan
