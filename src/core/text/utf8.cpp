/*
 * Steps through UTF-8 text one character at a time: characterCount and firstCharacters advance by
 * utf8CharacterLength, which takes broken or stray bytes as one-byte characters. isValidUtf8
 * instead decodes every sequence fully and rejects such bytes.
 */
#include "core/text/utf8.h"

#include <cstdint>

namespace zelvan {

namespace {

/// The length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    if (lead < 0xF8)
        return 4;
    return 1;
}

/// The length of the character at the start of the text: the whole sequence when its
/// continuation bytes are present, otherwise 1.
std::size_t characterLengthAt(std::string_view text)
{
    // A lead byte that promises more bytes than remain, such as 0xE0 as the final byte, counts as
    // a single stray byte.
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text.front()));
    if (length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

} // namespace

std::size_t utf8CharacterLength(std::string_view text)
{
    return text.empty() ? 0 : characterLengthAt(text);
}

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        std::uint32_t code = lead;
        if (lead >= 0x80) {
            // 0xC0 and 0xC1 are excluded because they can only begin overlong two-byte forms.
            if (lead >= 0xC2 && lead <= 0xDF) {
                length = 2;
                code = lead & 0x1Fu;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                length = 3;
                code = lead & 0x0Fu;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                length = 4;
                code = lead & 0x07u;
            } else {
                return false;
            }
            if (i + length > text.size())
                return false;
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80)
                    return false;
                code = (code << 6) | (next & 0x3Fu);
            }
            // Each length has a smallest code it may carry: E0 80 80 decodes to 0, below 0x800, so
            // it is rejected as overlong.
            const std::uint32_t smallest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
            if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
        }
        i += length;
    }
    return true;
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    while (!utf8.empty()) {
        // Non-empty text always loses at least one byte here, so the loop ends.
        utf8.remove_prefix(utf8CharacterLength(utf8));
        ++count;
    }
    return count;
}

std::string firstCharacters(std::string_view utf8, std::size_t count)
{
    std::size_t end = 0;
    // Stepping by whole characters keeps end on a character boundary; end < size stops early when
    // the text has fewer than count characters.
    for (std::size_t n = 0; n < count && end < utf8.size(); ++n)
        end += utf8CharacterLength(utf8.substr(end));
    return std::string(utf8.substr(0, end));
}

} // namespace zelvan
