/*
 * Looks up a delivered file's expected byte size by scanning the generated table, without regard
 * to ASCII case, until its null-name end.
 */
#include "core/expected_sizes.h"

#include "core/text/ascii.h"

namespace zelvan {

std::optional<std::uint64_t> expectedSize(std::string_view fileName)
{
    for (const ExpectedSizeEntry *e = kExpectedSizes; e->name != nullptr; ++e) {
        if (equalsIgnoringAsciiCase(e->name, fileName))
            return e->size;
    }
    return std::nullopt;
}

} // namespace zelvan
