#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvan {

/// Windows-1256 bytes as UTF-8 text. Every byte of the code page stands for one character.
std::string cp1256ToUtf8(std::string_view bytes);

/// UTF-8 text as Windows-1256 bytes. A character the code page cannot hold, and a byte that is
/// not part of valid UTF-8, becomes "?"; the conversion never fails.
std::string utf8ToCp1256(std::string_view text);

/// The number of characters (code points) in UTF-8 text; a stray byte counts as one.
std::size_t characterCount(std::string_view utf8);

/// The first `count` characters of UTF-8 text (the whole text when it is shorter). Never cuts a
/// character in half.
std::string firstCharacters(std::string_view utf8, std::size_t count);

} // namespace zelvan
