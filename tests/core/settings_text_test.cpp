/*
 * Checks the conversions between Windows-1256 bytes and UTF-8 text that settings files pass
 * through, along with the helpers that count and cut UTF-8 by characters. Each test feeds fixed
 * inputs to one free function and compares the result with expected bytes, and the tests share no
 * state.
 */
#include "core/settings/text_codec.h"
#include "core/text/utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace zelvan;

TEST(SettingsText, EveryCodePageByteRoundTrips)
{
    // All 256 byte values, the zero byte included, so every position of the code page is converted
    // once.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = cp1256ToUtf8(all);
    // Each byte must become exactly one character, so 256 bytes give 256 characters, however many
    // UTF-8 bytes each one takes.
    EXPECT_EQ(characterCount(utf8), 256u);
    EXPECT_EQ(utf8ToCp1256(utf8), all);
}

TEST(SettingsText, ConvertsArabicBothWays)
{
    const std::string benghazi = "\xC8\xE4\xDB\xC7\xD2\xED"; // بنغازي in Windows-1256
    EXPECT_EQ(cp1256ToUtf8(benghazi), "بنغازي");
    EXPECT_EQ(utf8ToCp1256("بنغازي"), benghazi);
}

TEST(SettingsText, WhatTheCodePageCannotHoldBecomesAQuestionMark)
{
    EXPECT_EQ(utf8ToCp1256("a€b"),
        "a\x80"
        "b"); // the euro sign is in the code page
    // A character outside the code page becomes a single question mark, whether it takes two bytes
    // or four in UTF-8.
    EXPECT_EQ(utf8ToCp1256("aЖb😀c"), "a?b?c");
    EXPECT_EQ(utf8ToCp1256("a\xFF"
                           "b\xE2\x82"),
        "a?b??"); // broken UTF-8, cut sequence at the end
    // An embedded zero byte passes through, so the conversion does not stop at it.
    EXPECT_EQ(utf8ToCp1256(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(SettingsText, FirstCharactersCountsCharactersNotBytes)
{
    EXPECT_EQ(firstCharacters("بنغازي", 3), "بنغ");
    EXPECT_EQ(firstCharacters("بنغازي", 12), "بنغازي");
    EXPECT_EQ(firstCharacters("ab", 0), "");
    // The comma and the two spaces count like the letters: 2 + 1 + 1 + 1 + 5 = 10.
    EXPECT_EQ(characterCount("نم , لتدرك"), 10u);
}

TEST(SettingsText, TellsValidUtf8FromOtherBytes)
{
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"ascii", true},
        {"طرابلس", true},
        {"\xF0\x9F\x95\x8C", true}, // a four-byte character
        {"\xD8", false}, // cut inside a character
        {"\xC0\xAF", false}, // overlong
        {"\xED\xA0\x80", false}, // a surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {utf8ToCp1256("طرابلس"), false}, // the code page's Arabic letters
        {utf8ToCp1256("مدينة سبها"), false},
    };
    for (const auto &[bytes, valid] : cases)
        EXPECT_EQ(isValidUtf8(bytes), valid) << bytes;
}

// Input is converted only when it passes the UTF-8 check and holds non-ASCII text. Code-page
// bytes, which fail that check as the previous test shows, come back unchanged, and a leading
// UTF-8 byte-order mark is dropped.
TEST(SettingsText, SettingsBytesDropTheMarkAndConvertOnlyUtf8WithNonAsciiText)
{
    EXPECT_EQ(settingsBytesAsCp1256("\xEF\xBB\xBF[City]"), "[City]");
    EXPECT_EQ(settingsBytesAsCp1256("name=طرابلس"), utf8ToCp1256("name=طرابلس"));
    EXPECT_EQ(settingsBytesAsCp1256(utf8ToCp1256("name=طرابلس")), utf8ToCp1256("name=طرابلس"));
    // Pure ASCII is the same in both encodings, so it comes back as it is.
    EXPECT_EQ(settingsBytesAsCp1256("plain"), "plain");
}
