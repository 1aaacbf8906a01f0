/*
 * Reads and writes single keys of the per-user settings file, converting names and values between
 * UTF-8 and Windows-1256 at each call. Each ReadString parses the whole file afresh. Each
 * WriteString loads the file, changes one key and saves it through writeFileAtomically. load and
 * save are also public, so callers changing many keys can load once and save once.
 */
#include "core/settings/settings_store.h"

#include "core/settings/text_codec.h"

#include <utility>

namespace zelvan {

std::filesystem::path settingsFilePath(const std::filesystem::path &userFolder)
{
    // The file always sits directly inside the given folder under this fixed name.
    return userFolder / "Qor_File.ini";
}

std::string settingsWriteErrorText(const std::string &reason)
{
    // A fixed first line is put before the system's own reason, separated by a line break.
    return "تعذّر حفظ الإعدادات في ملفها.\n" + reason;
}

SettingsStore::SettingsStore(std::filesystem::path file, WriteFunction write)
    : m_file(std::move(file))
    , m_write(std::move(write))
{
}

std::string SettingsStore::ReadString(
    std::string_view section, std::string_view key, std::string_view defaultText) const
{
    // Any read failure yields the default rather than an error.
    const FileContent content = readWholeFile(m_file);
    if (!content.ok())
        return std::string(defaultText);
    // The profile holds Windows-1256 bytes, so the names are converted before they are looked up.
    const auto value = ProfileFile::parse(settingsBytesAsCp1256(content.bytes))
                           .value(utf8ToCp1256(section), utf8ToCp1256(key));
    return value ? cp1256ToUtf8(*value) : std::string(defaultText);
}

std::string SettingsStore::ReadString(const SettingKey &key) const
{
    return ReadString(key.section, key.key, key.defaultText);
}

void SettingsStore::WriteString(
    std::string_view section, std::string_view key, std::string_view text)
{
    // An unreadable file stops the write before anything is changed, so the file is never replaced
    // by a profile built without its contents.
    Loaded loaded = load();
    if (!loaded.error.empty())
        throw SettingsWriteError(settingsWriteErrorText(loaded.error));
    loaded.profile.setValue(utf8ToCp1256(section), utf8ToCp1256(key), utf8ToCp1256(text));
    const FileResult saved = save(loaded.profile, loaded.bytes);
    if (!saved.ok())
        throw SettingsWriteError(saved.error);
}

void SettingsStore::WriteString(const SettingKey &key, std::string_view text)
{
    WriteString(key.section, key.key, text);
}

SettingsStore::Loaded SettingsStore::load() const
{
    FileContent content = readWholeFile(m_file);
    Loaded loaded;
    if (!content.ok()) {
        loaded.error = std::move(content.error);
        return loaded;
    }
    loaded.profile = ProfileFile::parse(settingsBytesAsCp1256(content.bytes));
    // The file as it stands, so that a file written in another encoding is rewritten.
    loaded.bytes = std::move(content.bytes);
    return loaded;
}

FileResult SettingsStore::save(const ProfileFile &profile, std::string_view previousBytes) const
{
    const std::string bytes = profile.serialize();
    // An unchanged profile skips the write; empty previous bytes always lead to a write.
    if (!previousBytes.empty() && bytes == previousBytes)
        return {};
    FileResult result = writeFileAtomically(m_file, bytes, m_write);
    if (!result.ok())
        result.error = settingsWriteErrorText(result.error);
    return result;
}

} // namespace zelvan
