#pragma once

#include <string>
#include <string_view>

namespace zelvan {

/// Compares two texts, treating ASCII letters without regard to case (other bytes exactly).
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

/// The text with ASCII letters lowered; other bytes unchanged.
std::string toLowerAscii(std::string_view text);

/// The text without blanks (space, tab, CR, LF) at either end.
std::string_view trimBlanks(std::string_view text);

} // namespace zelvan
