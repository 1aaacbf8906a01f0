#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelvan {

struct ExpectedSizeEntry {
    const char *name;
    std::uint64_t size;
};

/// The table the build generates from the delivered files; ends with a null name.
extern const ExpectedSizeEntry kExpectedSizes[];

/// The size in bytes the delivered file of that bare name must have, or nothing when
/// the build delivered no such file. Names compare without regard to ASCII case.
std::optional<std::uint64_t> expectedSize(std::string_view fileName);

} // namespace zelvan
