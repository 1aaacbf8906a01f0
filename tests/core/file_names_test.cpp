/*
 * Checks findFile, which resolves a relative Windows-style name, or an absolute one, to an
 * existing path in a real temporary folder. Matching ignores case, accepts either slash, collapses
 * . and .. parts, and returns the path in its normalised form, or nothing when no file matches.
 */
#include "core/files/file_names.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

namespace fs = std::filesystem;

class FindFileTest : public ::testing::Test {
protected:
    // Fixture: a Help folder holding two pages, and one sound file at the top of the folder.
    void SetUp() override
    {
        fs::create_directories(dir / "Help");
        writeBytes(dir / "Help" / "ReadMe.htm", "r");
        writeBytes(dir / "Help" / "What is new.htm", "w");
        writeBytes(dir / "Adan1.mp3", "a");
    }
    TempDir dir;
};

// Every part of the name is matched without regard to case, a folder name resolves as well as a
// file name, and an empty or unmatched name gives no result.
TEST_F(FindFileTest, ResolvesWindowsNamesWithoutRegardToCase)
{
    const struct {
        const char *name;
        const char *expected; // relative to the folder; "" = not found
    } cases[] = {
        {"Adan1.mp3", "Adan1.mp3"},
        {"ADAN1.MP3", "Adan1.mp3"},
        {"Help\\ReadMe.htm", "Help/ReadMe.htm"},
        {"help\\readme.HTM", "Help/ReadMe.htm"},
        {"HELP/What Is New.htm", "Help/What is new.htm"},
        {"Help", "Help"},
        {".\\Help\\..\\adan1.mp3", "Adan1.mp3"},
        {"Help\\Missing.htm", ""},
        {"Adan2.mp3", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        const std::optional<fs::path> found = findFile(c.name, dir.path());
        if (*c.expected == '\0') {
            EXPECT_FALSE(found) << c.name << " -> " << found.value_or("");
        } else {
            ASSERT_TRUE(found) << c.name;
            EXPECT_EQ(*found, (dir.path() / c.expected).lexically_normal()) << c.name;
        }
    }
}

TEST_F(FindFileTest, AbsoluteNamesIgnoreTheBaseFolder)
{
    const std::string name = (dir.path() / "help" / "README.HTM").string();
    EXPECT_EQ(findFile(name, "/nonexistent"), dir.path() / "Help" / "ReadMe.htm");
}

TEST_F(FindFileTest, PrefersTheExactNameAmongCaseVariants)
{
    // Three case variants now exist. In byte order capitals sort before small letters, so
    // ADAN1.mp3 comes first among the variants.
    writeBytes(dir / "adan1.mp3", "b");
    writeBytes(dir / "ADAN1.mp3", "c");
    EXPECT_EQ(findFile("adan1.mp3", dir.path()), dir.path() / "adan1.mp3");
    // No exact match: the first in name order, every time.
    EXPECT_EQ(findFile("Adan1.MP3", dir.path()), dir.path() / "ADAN1.mp3");
}

} // namespace
} // namespace zelvan::test
