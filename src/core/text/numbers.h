#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelvan {

/// The one reading of a whole number from text, for every place that takes one from the
/// settings file, the command line or the data: blanks at either end are ignored, then an
/// optional "+" or "-", then decimal digits only ("05" is 5), within 32 bits. Anything else
/// ("", "+", "3 x", "0x10", "1e3", "+-5", "99999999999") is no number.
std::optional<std::int32_t> parseInteger(std::string_view text);

} // namespace zelvan
