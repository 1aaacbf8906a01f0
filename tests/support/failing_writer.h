#pragma once

#include "core/settings/atomic_file.h"

#include <cerrno>
#include <cstddef>

namespace zelvan::test {

/// A write function that writes the first `bytes` bytes it is given for real and then fails
/// with `error` (a full disk by default), as a device that runs out of room part way.
WriteFunction failAfterBytes(std::size_t bytes, int error = ENOSPC);

} // namespace zelvan::test
