/*
 * Reads a signed decimal integer that fits in 32 bits, returning nothing for any other text.
 */
#include "core/text/numbers.h"

#include "core/text/ascii.h"

#include <charconv>

namespace zelvan {

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    text = trimBlanks(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (negative || text.front() == '+'))
        text.remove_prefix(1);
    // Requiring a digit here refuses a lone sign, a second sign such as "+-5" and a blank after
    // the sign; from_chars then refuses trailing text and overflow such as "99999999999".
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    // Read as a magnitude, so that the most negative 32-bit number reads too.
    std::uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (negative) {
        // For "-2147483648" the magnitude 2147483648 is allowed and negated through 64 bits;
        // 2147483649 is refused.
        if (magnitude > 2147483648u)
            return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > 2147483647u)
        return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

} // namespace zelvan
