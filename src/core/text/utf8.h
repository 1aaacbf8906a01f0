#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvan {

/// The length in bytes of the character at the start of UTF-8 text: its whole sequence when
/// complete, otherwise 1 (a stray or broken byte); 0 for empty text.
std::size_t utf8CharacterLength(std::string_view text);

/// Whether the text is well-formed UTF-8 (no stray, broken, overlong or surrogate sequences).
bool isValidUtf8(std::string_view text);

/// The number of characters (code points) in UTF-8 text; a stray byte counts as one.
std::size_t characterCount(std::string_view utf8);

/// The first `count` characters (code points) of UTF-8 text, the whole text when it is shorter.
/// Never cuts a character in half.
std::string firstCharacters(std::string_view utf8, std::size_t count);

} // namespace zelvan
