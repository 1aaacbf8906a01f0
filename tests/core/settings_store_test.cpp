/*
 * Tests SettingsStore, which reads and writes single keys of the settings file in Windows-1256,
 * through either a section and key pair or a SettingKey constant. Each write reads the current
 * file, changes the one line and replaces the file whole. A missing file reads as defaults and is
 * created by the first write. A failed write throws SettingsWriteError and leaves the old file and
 * no temporary file behind.
 */
#include "core/settings/settings_store.h"

#include "core/settings/text_codec.h"
#include "support/failing_writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zelvan;
using zelvan::test::readBytes;
using zelvan::test::TempDir;
using zelvan::test::writeBytes;

namespace {
std::size_t filesIn(const std::filesystem::path &folder)
{
    std::size_t n = 0;
    // Counting every entry in the folder proves no temporary file was left.
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}
} // namespace

TEST(SettingsStore, LivesInTheUserFolder)
{
    EXPECT_EQ(settingsFilePath("/home/u/.local/share/Vivivu Zuza"),
        "/home/u/.local/share/Vivivu Zuza/Qor_File.ini");
}

TEST(SettingsStore, MissingFileReadsDefaultsAndFirstWriteCreatesIt)
{
    TempDir dir;
    SettingsStore store(dir / "Qor_File.ini");
    EXPECT_EQ(store.ReadString("City", "name", "بنغازي"), "بنغازي");
    EXPECT_FALSE(std::filesystem::exists(store.file()));

    store.WriteString("City", "name", "طرابلس");
    store.WriteString(keys::HoursHr, "12");
    // Lines end with CR LF, Arabic text is in the code page, and sections follow the order of
    // their first write.
    EXPECT_EQ(readBytes(store.file()),
        "[City]\r\nname=" + utf8ToCp1256("طرابلس")
            + "\r\n"
              "[Hours]\r\nHr=12\r\n");
    EXPECT_EQ(SettingsStore(store.file()).ReadString("CITY", "Name", ""), "طرابلس");
    EXPECT_EQ(store.ReadString(keys::HoursHr), "12");
    EXPECT_EQ(filesIn(dir.path()), 1u); // no temporary file left beside it
}

TEST(SettingsStore, NameAndnameAreOneKey)
{
    TempDir dir;
    const auto file = dir / "Qor_File.ini";
    writeBytes(file, "[City]\r\nname=" + utf8ToCp1256("بنغازي") + "\r\n[Hours]\r\nHr=24\r\n");
    // "Name" updates the existing "name" line, which keeps its own spelling.
    SettingsStore(file).WriteString("City", "Name", "سرت");
    EXPECT_EQ(
        readBytes(file), "[City]\r\nname=" + utf8ToCp1256("سرت") + "\r\n[Hours]\r\nHr=24\r\n");
    EXPECT_EQ(SettingsStore(file).ReadString(keys::CityName), "سرت");
}

TEST(SettingsStore, TextTheCodePageCannotHoldIsStoredWithQuestionMarks)
{
    TempDir dir;
    SettingsStore store(dir / "Qor_File.ini");
    store.WriteString(keys::MessSub, "قم 😀 Ж");
    // The emoji and the Cyrillic letter each come back as a single question mark.
    EXPECT_EQ(store.ReadString(keys::MessSub), "قم ? ?");
}

TEST(SettingsStore, ARefusedWriteLosesNothingAndIsReported)
{
    TempDir dir;
    const auto file = dir / "Qor_File.ini";
    const std::string before = "[Shut]\r\nTim=05:00:00\r\n; mine\r\n[Pray]\r\nNumber=7\r\n";
    // Fails at the very first byte, part way through, and just before the end of the new file.
    for (const std::size_t bytesBeforeFailure : {0u, 10u, 40u}) { // the new file has 41
        writeBytes(file, before);
        SettingsStore store(file, test::failAfterBytes(bytesBeforeFailure));
        try {
            store.WriteString("Shut", "Tim", "0");
            FAIL() << "reported as done after " << bytesBeforeFailure;
        } catch (const SettingsWriteError &e) {
            EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos);
        }
        EXPECT_EQ(readBytes(file), before) << bytesBeforeFailure;
        // After the failure the same store still reads the old value.
        EXPECT_EQ(store.ReadString("Shut", "Tim", ""), "05:00:00");
        EXPECT_EQ(filesIn(dir.path()), 1u) << "temporary file left behind";
    }
    // The same writer with room enough succeeds.
    SettingsStore roomy(file, test::failAfterBytes(1000));
    roomy.WriteString("Shut", "Tim", "0");
    EXPECT_EQ(roomy.ReadString("Shut", "Tim", ""), "0");
}

TEST(SettingsStore, AFileThatCannotBeReadIsNotOverwritten)
{
    TempDir dir;
    const auto file = dir / "Qor_File.ini";
    std::filesystem::create_directory(file); // exists, but reading it fails
    SettingsStore store(file);
    EXPECT_EQ(store.ReadString("Shut", "Tim", "dflt"), "dflt");
    EXPECT_THROW(store.WriteString("Shut", "Tim", "0"), SettingsWriteError);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(SettingsStore, KeepsTheFilesPermissionsAndFollowsALink)
{
    TempDir dir;
    const auto real = dir / "real.ini";
    const auto link = dir / "Qor_File.ini";
    writeBytes(real, "[a]\r\nb=1\r\n");
    std::filesystem::permissions(real,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
            | std::filesystem::perms::group_read);
    // A relative link: the write goes through to real.ini, the link stays a link, and the owner
    // read-write, group read mode is kept.
    std::filesystem::create_symlink("real.ini", link);

    SettingsStore(link).WriteString("a", "b", "2");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(real), "[a]\r\nb=2\r\n");
    EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
            | std::filesystem::perms::group_read);
}
