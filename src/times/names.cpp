/*
 * Looks up a prayer by its Arabic name and pads or trims printed text.
 */
#include "times/names.h"

#include "core/text/ascii.h"
#include "core/text/utf8.h"

namespace zelvan::times {

const TimeName *prayerNamed(std::string_view name)
{
    const std::string_view plain = trimBlanks(name);
    for (const TimeName &prayer : kPrayers)
        if (prayer.name == plain)
            return &prayer;
    return nullptr;
}

std::string padded(std::string_view utf8, std::size_t width)
{
    std::string out(utf8);
    // Padding counts characters rather than bytes, so multi-byte Arabic text is padded by its
    // character count; text already at or past the width is left whole.
    for (std::size_t n = characterCount(utf8); n < width; ++n)
        out += ' ';
    return out;
}

std::string trimmed(std::string_view text)
{
    return std::string(trimBlanks(text));
}

} // namespace zelvan::times
