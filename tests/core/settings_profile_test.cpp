/*
 * Tests ProfileFile, the INI-style reader and writer under the settings file. parse splits text
 * into sections and key lines, value looks a key up without regard to case, setValue edits a line
 * in place or appends one, and serialize writes every line back ended by CR LF. Reading trims and
 * unquotes values, while rewriting keeps each untouched line as it stands, so the tests check both
 * sides.
 */
#include "core/settings/profile_file.h"

#include <gtest/gtest.h>

#include <string>

using zelvan::ProfileFile;

namespace {
/// The content as a rewrite keeps it: the same lines, each ended by CR LF.
std::string withCrLf(const std::string &content)
{
    // Turns each lone CR, lone LF or CR LF pair into one CR LF and ends an unterminated last line
    // with one; "a\rb\r\n" becomes "a\r\nb\r\n", and empty input stays empty.
    std::string out;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '\r' || content[i] == '\n') {
            out += "\r\n";
            if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
        } else {
            out += content[i];
        }
    }
    if (!content.empty() && content.back() != '\r' && content.back() != '\n')
        out += "\r\n";
    return out;
}

std::string valueOf(const std::string &bytes, const char *section, const char *key)
{
    // "<missing>" marks an absent key, so it can't be confused with an empty value.
    return ProfileFile::parse(bytes).value(section, key).value_or("<missing>");
}
} // namespace

TEST(ProfileFile, ReadsValuesTrimmedAndUnquoted)
{
    struct Case {
        const char *line;
        const char *expected;
    };
    // Only a matching pair of quotes is removed, a lone quote stays, and the line splits at its
    // first '=' only.
    const Case cases[] = {
        {"k=v", "v"},
        {"  k  =  v w \t", "v w"},
        {"k=\"  quoted  \"", "  quoted  "},
        {"k='single'", "single"},
        {"k=\"mixed'", "\"mixed'"},
        {"k=\"", "\""},
        {"k=\"\"", ""},
        {"k=", ""},
        {"k=a=b", "a=b"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(valueOf(std::string("[s]\n") + c.line + "\n", "s", "k"), c.expected) << c.line;
}

TEST(ProfileFile, ReadsEveryLineBreakAndIgnoresCase)
{
    // "\r\r\n" is a CR followed by a CR LF, so it makes one blank line; blanks inside the brackets
    // of a section name are trimmed.
    const std::string bytes = "[One]\r\na=1\nB=2\rc=3\r\r\n[  TWO ]\nA=4";
    EXPECT_EQ(valueOf(bytes, "one", "A"), "1");
    EXPECT_EQ(valueOf(bytes, "ONE", "b"), "2");
    EXPECT_EQ(valueOf(bytes, "One", "c"), "3");
    EXPECT_EQ(valueOf(bytes, "two", "a"), "4");
    EXPECT_EQ(valueOf(bytes, "three", "a"), "<missing>");
    EXPECT_EQ(valueOf(bytes, "One", "d"), "<missing>");
}

TEST(ProfileFile, FirstOfDuplicateSectionsAndKeysCounts)
{
    // For reading, only the first [s] and its first k count; j sits in the second copy of the
    // section and is not found. setValue changes that same first k.
    ProfileFile file = ProfileFile::parse("[s]\nk=1\nk=2\n[S]\nk=3\nj=4\n");
    EXPECT_EQ(file.value("s", "k"), "1");
    EXPECT_EQ(file.value("s", "j"), std::nullopt); // only in the second copy of the section
    file.setValue("s", "K", "9");
    EXPECT_EQ(file.serialize(), "[s]\r\nk=9\r\nk=2\r\n[S]\r\nk=3\r\nj=4\r\n");
}

TEST(ProfileFile, ValuesLongerThan2047AreCutOnRead)
{
    // 2047 is kMaxValueLength: a value of that length is read whole, and anything beyond it is
    // dropped.
    const std::string exact(2047, 'x');
    EXPECT_EQ(valueOf("[s]\nk=" + exact, "s", "k"), exact);
    EXPECT_EQ(valueOf("[s]\nk=" + exact + "yz", "s", "k"), exact);
}

TEST(ProfileFile, RewriteKeepsEverythingElseAsItStands)
{
    const std::string original = "; comment\n"
                                 "orphan=before any section\n"
                                 "[Shut]\n"
                                 "  Tim = 05:00:00 \n"
                                 "no equals sign here\n"
                                 "#hash=comment\n"
                                 "\n"
                                 "[Unknown]\n"
                                 "x=\"keep me\"\n";
    ProfileFile file = ProfileFile::parse(original);
    file.setValue("shut", "TIM", "0"); // existing key: same place, same spelling
    file.setValue("Shut", "Only_This", "1"); // new key: after the section's last non-blank line
    file.setValue("Mess", "Tm", "0"); // new section: at the end
    EXPECT_EQ(file.serialize(),
        "; comment\r\n"
        "orphan=before any section\r\n"
        "[Shut]\r\n"
        "Tim=0\r\n"
        "no equals sign here\r\n"
        "#hash=comment\r\n"
        "Only_This=1\r\n"
        "\r\n"
        "[Unknown]\r\n"
        "x=\"keep me\"\r\n"
        "[Mess]\r\n"
        "Tm=0\r\n");
    // Neither a key before any section nor a line starting with '#' can be read as a key.
    EXPECT_EQ(file.value("", "orphan"), std::nullopt);
    EXPECT_EQ(file.value("shut", "#hash"), std::nullopt);
}

TEST(ProfileFile, AValueStaysOnOneLine)
{
    ProfileFile file = ProfileFile::parse("");
    // Each CR and LF in a value becomes a blank, "\r\n" giving two, so the value can't open a
    // section of its own.
    file.setValue("s", "k", "one\r\n[evil]\nx=1");
    EXPECT_EQ(file.serialize(), "[s]\r\nk=one  [evil] x=1\r\n");
    EXPECT_EQ(ProfileFile::parse(file.serialize()).value("evil", "x"), std::nullopt);
}

TEST(ProfileFile, SurvivesHostileContent)
{
    std::string binary;
    // Since 131 is odd, each run of 256 steps takes every byte value once.
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 131 + 7) % 256);
    std::string manyLines;
    for (int i = 0; i < 500000; ++i)
        manyLines += "k" + std::to_string(i) + "=value\n";
    // Checks the case really exceeds five megabytes; it is doubled below for ten.
    ASSERT_GT(manyLines.size(), 5'000'000u);

    struct Case {
        const char *name;
        std::string content;
    };
    const Case cases[] = {
        {"empty", ""},
        {"binary", binary},
        {"NUL bytes", std::string("[s\0]\nk\0=\0v\n\0\0\0", 14)},
        {"10 MB of lines", manyLines + manyLines},
        {"10 MB without a line break", std::string(10'000'000, '[')},
        {"100,000-character line", "[s]\nlong=" + std::string(100'000, 'a') + "\n"},
        {"only line breaks", std::string(100'000, '\r')},
    };
    for (const Case &c : cases) {
        ProfileFile file = ProfileFile::parse(c.content);
        file.setValue("Pray", "Number", "3");
        // Every line that was there is still there, and the new section follows it.
        const std::string written = file.serialize();
        // Whatever the input, rewriting keeps every line with CR LF endings and appends the new
        // section after them.
        EXPECT_TRUE(written == withCrLf(c.content) + "[Pray]\r\nNumber=3\r\n") << c.name;
        EXPECT_EQ(ProfileFile::parse(written).value("Pray", "Number"), "3") << c.name;
    }
    const ProfileFile longLine = ProfileFile::parse(cases[5].content);
    // The value is cut to kMaxValueLength on read, while serialize still writes the whole
    // 100,000-character line.
    EXPECT_EQ(longLine.value("s", "long")->size(), ProfileFile::kMaxValueLength);
    EXPECT_NE(ProfileFile::parse(cases[5].content).serialize().find(std::string(100'000, 'a')),
        std::string::npos);
}
