#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelvan {

/// A whole number in decimal: an optional sign, then digits only, within 32 bits. Nothing for
/// any other text (blanks included).
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

} // namespace zelvan
