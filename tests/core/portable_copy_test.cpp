/*
 * Checks the list of files a portable copy carries and makePortableCopy, which copies those files
 * from a program folder into a named subfolder of a chosen folder. The fixture builds, in a
 * temporary directory, a program folder where each file's content is its own relative path, plus
 * an executable under a build name. This lets a test tell from a copied file's content where it
 * came from. copy() runs the copy with the program file named zelvan, and copied() lists what
 * reached the portable folder. Tests cover fresh and repeated copies, a missing source, a copy
 * onto itself and destinations that cannot be written.
 */
#include "core/companions/portable_copy.h"
#include "core/files/file_names.h"
#include "core/text/ascii.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <regex>
#include <set>

namespace zelvan::test {
namespace {

namespace fs = std::filesystem;

// A program folder holding every file of the set (the help page spelt "ReadMe.htm", as the
// program opens it), each file's content its own name.
class PortableCopyTest : public ::testing::Test {
protected:
    PortableCopyTest()
    {
        fs::create_directories(program / "Help");
        for (const std::string &name : portableFileSet()) {
            // The program file comes from the executable path rather than from the program folder,
            // so its set entry gets no file here.
            if (name == kProgramItself)
                continue;
            std::string relative = name;
            // Set entries use backslash separators, as in Help\P1.jpg; they become forward slashes
            // to form a path on this platform.
            std::replace(relative.begin(), relative.end(), '\\', '/');
            if (relative == "Help/Readme.htm")
                relative = "Help/ReadMe.htm";
            // Content equals the relative path: Help/P1.jpg holds the text Help/P1.jpg, and Data_
            // holds "Data_", which the copy tests read back.
            writeBytes(program / relative, relative);
        }
        // The executable's name differs from the name the copy gives it, so finding zelvan with
        // the content "program" shows the copy both took and renamed it.
        writeBytes(executable, "program");
        // Only the chosen folder exists; the portable subfolder is left for the copy to create,
        // unless a test makes it first.
        fs::create_directories(chosen);
    }
    // Copies from the program folder and executable into the chosen folder, naming the program
    // file zelvan.
    PortableCopyResult copy() { return makePortableCopy(chosen, program, executable, "zelvan"); }
    // Every file of the portable folder, as relative paths.
    std::set<std::string> copied() const
    {
        std::set<std::string> names;
        // Walks subfolders too, so help files appear as Help/name; only regular files are counted,
        // not the Help directory itself.
        for (const auto &entry : fs::recursive_directory_iterator(portable))
            if (entry.is_regular_file())
                names.insert(fs::relative(entry.path(), portable).string());
        return names;
    }

    // Declared first, since the path members below are initialized from it in declaration order,
    // as portable is from chosen.
    TempDir root;
    fs::path program = root / "program";
    fs::path executable = root / "build-output-name";
    fs::path chosen = root / "usb";
    // The folder the copy is expected to create inside the chosen one and report in its result.
    fs::path portable = chosen / "Zelvan_3.3_Protable";
};

// Checks the set's size and fixed positions of its first and last entries, the program, the
// database and the help files.
TEST(PortableFileSet, HasTheProgramItsSoundsDatabaseHelpAndTheAlertSound)
{
    const auto &set = portableFileSet();
    // An ASSERT, so a wrong size stops the test before the index checks below read past the end.
    ASSERT_EQ(set.size(), 50u);
    EXPECT_EQ(set[0], "A_P.mp3");
    EXPECT_EQ(set[9], "Zelvan.exe");
    EXPECT_EQ(set[14], "Data_");
    EXPECT_EQ(set[15], "Help\\Arb.jpg");
    EXPECT_EQ(set[25], "Help\\P1.jpg");
    EXPECT_EQ(set[39], "Help\\P15.jpg");
    EXPECT_EQ(set[40], "Help\\Readme.htm");
    EXPECT_EQ(set[48], "Help\\cmd.jpg");
    EXPECT_EQ(set[49], "Tick.mp3");
}

// Every picture and page the two help pages show or link to is delivered in Help/ and
// travels with a portable copy.
TEST(HelpPages, EveryFileTheyReferToIsDeliveredAndCopied)
{
    // Reads the help pages delivered in the source tree, not the fixture's generated files.
    const fs::path help = fs::path(ZELVAN_SOURCE_DIR) / "assets" / "program" / "Help";
    // Compares without regard to ASCII case, so the set's Help\Readme.htm matches the page
    // ReadMe.htm.
    const auto inFileSet = [](const std::string &name) {
        for (const std::string &entry : portableFileSet())
            if (equalsIgnoringAsciiCase(entry, "Help\\" + name))
                return true;
        return false;
    };
    // Captures each src or href value holding no quote, '#' or ':', so anchors and links with a
    // scheme such as http: are skipped; href="P1.jpg" yields P1.jpg.
    const std::regex reference(R"re((?:src|href)="([^"#:]+)")re");
    for (const char *page : {"ReadMe.htm", "What is new.htm"}) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(inFileSet(page));
        const std::string text = readBytes(help / page);
        // An ASSERT ends the whole test for a missing or empty page, so the reference count below
        // is not checked against nothing.
        ASSERT_FALSE(text.empty());
        int references = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
            const std::string name = (*it)[1];
            ++references;
            EXPECT_TRUE(findFile(name, help)) << name << " is not in Help/";
            EXPECT_TRUE(inFileSet(name)) << name << " is not in the portable file set";
        }
        // Each page must hold at least one reference, so a pattern that matched nothing cannot
        // pass quietly.
        EXPECT_GT(references, 0);
    }
}

// Fifty files: the 49 from the program folder plus the executable, written as zelvan with the
// executable's content.
TEST_F(PortableCopyTest, AFreshCopyHoldsEveryFileUnderItsOwnName)
{
    const PortableCopyResult result = copy();
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.folder, portable);
    const auto names = copied();
    EXPECT_EQ(names.size(), 50u);
    EXPECT_TRUE(names.count("zelvan"));
    EXPECT_TRUE(names.count("Help/ReadMe.htm"));
    EXPECT_TRUE(names.count("Help/What is new.htm"));
    EXPECT_TRUE(names.count("Tick.mp3"));
    EXPECT_EQ(readBytes(portable / "Data_"), "Data_");
    EXPECT_EQ(readBytes(portable / "zelvan"), "program");
}

// A stale file in the portable folder and a changed source both show that the second copy replaces
// files, and the count stays at 50.
TEST_F(PortableCopyTest, ASecondCopyOverwritesTheFirst)
{
    ASSERT_TRUE(copy().written);
    writeBytes(portable / "Data_", "stale");
    writeBytes(program / "Adan1.mp3", "newer");
    EXPECT_TRUE(copy().written);
    EXPECT_EQ(readBytes(portable / "Data_"), "Data_");
    EXPECT_EQ(readBytes(portable / "Adan1.mp3"), "newer");
    EXPECT_EQ(copied().size(), 50u);
}

// The portable folder exists but has no Help subfolder; the copy must still create it for the help
// files.
TEST_F(PortableCopyTest, AnExistingFolderWithoutHelpGetsItsHelpFolder)
{
    fs::create_directories(portable);
    EXPECT_TRUE(copy().written);
    EXPECT_EQ(copied().size(), 50u);
}

// One source removed: the copy still reports success, with one file fewer and no empty file in its
// place.
TEST_F(PortableCopyTest, AMissingFileIsSkippedSilently)
{
    fs::remove(program / "Bird.mp3");
    EXPECT_TRUE(copy().written);
    EXPECT_EQ(copied().size(), 49u);
    EXPECT_FALSE(fs::exists(portable / "Bird.mp3"));
}

TEST_F(PortableCopyTest, ACopyIntoItsOwnProgramFolderLeavesTheFilesAlone)
{
    // Run from a portable copy, the user picks the folder the copy lies in.
    ASSERT_TRUE(copy().written);
    // Source and destination are the same folder and the same program file; the unchanged Data_
    // content shows the files were not emptied or removed.
    const PortableCopyResult again
        = makePortableCopy(chosen, portable, portable / "zelvan", "zelvan");
    EXPECT_TRUE(again.written);
    EXPECT_EQ(readBytes(portable / "Data_"), "Data_");
}

TEST_F(PortableCopyTest, AFolderThatCannotBeWrittenFails)
{
    // The superuser is not bound by permission bits, so the expected failure would not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    // Read and traverse but no write on the chosen folder, so the portable folder cannot be
    // created in it.
    fs::permissions(chosen, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(copy().written);
    // Gives write permission back so the temporary directory can be cleaned up afterwards.
    fs::permissions(chosen, fs::perms::owner_all);
}

TEST_F(PortableCopyTest, FilesThatCannotBeWrittenFailTheCopy)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    ASSERT_TRUE(copy().written);
    // Makes one existing destination file read-only, so overwriting it fails while other files can
    // still be replaced.
    fs::permissions(portable / "Help" / "P1.jpg", fs::perms::owner_read);
    // A changed source gives the second copy something new to deliver, showing whether it went on
    // past the failed file.
    writeBytes(program / "Data_", "newer");
    const PortableCopyResult result = copy();
    EXPECT_FALSE(result.written);
    // The other files were still copied.
    EXPECT_EQ(readBytes(portable / "Data_"), "newer");
}

} // namespace
} // namespace zelvan::test
