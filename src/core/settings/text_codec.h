#pragma once

#include <string>
#include <string_view>

namespace zelvan {

/// Windows-1256 bytes as UTF-8 text. Every byte of the code page stands for one character.
std::string cp1256ToUtf8(std::string_view bytes);

/// UTF-8 text as Windows-1256 bytes. A character the code page cannot hold, and a byte that is
/// not part of valid UTF-8, becomes "?"; the conversion never fails.
std::string utf8ToCp1256(std::string_view text);

/// A settings file's bytes in Windows-1256, whatever wrote them: a UTF-8 byte-order mark is
/// dropped, and a file that is valid UTF-8 with non-ASCII text (as every Linux editor writes)
/// is converted, so that no value is misread or later cut inside a character. Windows-1256
/// Arabic text is practically never valid UTF-8, and is returned as it is.
std::string settingsBytesAsCp1256(std::string_view bytes);

} // namespace zelvan
