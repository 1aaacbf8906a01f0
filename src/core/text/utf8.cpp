#include "core/text/utf8.h"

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

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    while (!utf8.empty()) {
        utf8.remove_prefix(utf8CharacterLength(utf8));
        ++count;
    }
    return count;
}

std::string firstCharacters(std::string_view utf8, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < utf8.size(); ++n)
        end += utf8CharacterLength(utf8.substr(end));
    return std::string(utf8.substr(0, end));
}

} // namespace zelvan
