/*
 * Checks programFolderOf, which, given the executable's folder, finds the packaged database Data_
 * beside it first and otherwise in share/zelvan under the same prefix. It also checks
 * programFolderMissingText, the message shown when neither folder has it. Each case builds a fresh
 * prefix holding both folders, so only where Data_ is placed decides the result.
 */
#include "core/files/program_folder.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

namespace fs = std::filesystem;

// A prefix with bin/ and share/zelvan/, either or both holding the packaged database.
TEST(ProgramFolder, BesideTheExecutableFirstThenTheInstalledFolder)
{
    // Each row says where the database is placed and which folder must be found.
    const struct {
        bool beside;
        bool installed;
        const char *expected; // relative to the prefix; "" = none
    } cases[] = {
        {true, false, "bin"},
        {false, true, "share/zelvan"},
        {true, true, "bin"},
        {false, false, ""},
    };
    // A new TempDir per case keeps one case's files out of the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.expected));
        TempDir prefix;
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/zelvan");
        if (c.beside)
            writeBytes(prefix / "bin/Data_", "db");
        if (c.installed)
            writeBytes(prefix / "share/zelvan/Data_", "db");
        // Passes the bin folder, as the executable's own folder.
        const auto found = programFolderOf(prefix / "bin");
        // An empty expected string marks the case where neither folder has the database.
        if (*c.expected == '\0')
            EXPECT_FALSE(found.has_value());
        else
            EXPECT_EQ(found, prefix / c.expected);
    }
}

TEST(ProgramFolder, OnlyARegularFileCountsAsTheDatabase)
{
    TempDir prefix;
    // A directory named Data_ beside the executable is not taken as the database, and share/zelvan
    // is still empty, so nothing is found.
    fs::create_directories(prefix / "bin/Data_");
    fs::create_directories(prefix / "share/zelvan");
    EXPECT_FALSE(programFolderOf(prefix / "bin").has_value());

    // A link to the database counts (a packager may link the folder's files).
    writeBytes(prefix / "db", "db");
    // A symbolic link to a regular file is accepted in the installed folder, while the directory
    // in bin is still passed over.
    fs::create_symlink(prefix / "db", prefix / "share/zelvan/Data_");
    EXPECT_EQ(programFolderOf(prefix / "bin"), prefix / "share/zelvan");
}

TEST(ProgramFolder, TheMessageNamesBothFolders)
{
    // Only a path is given, nothing on disk: the share folder comes from the bin path, /opt/x/bin
    // giving /opt/x/share/zelvan.
    const std::string text = programFolderMissingText("/opt/x/bin");
    EXPECT_NE(text.find("/opt/x/bin"), std::string::npos);
    EXPECT_NE(text.find("/opt/x/share/zelvan"), std::string::npos);
    EXPECT_NE(text.find("Data_"), std::string::npos);
}

} // namespace
} // namespace zelvan::test
