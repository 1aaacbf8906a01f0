#pragma once

#include <string>
#include <string_view>

namespace zelvan {

/// Windows-1256 bytes as UTF-8 text. Every byte of the code page stands for one character.
std::string cp1256ToUtf8(std::string_view bytes);

/// UTF-8 text as Windows-1256 bytes. A character the code page cannot hold, and a byte that is
/// not part of valid UTF-8, becomes "?"; the conversion never fails.
std::string utf8ToCp1256(std::string_view text);

} // namespace zelvan
