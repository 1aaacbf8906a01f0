/*
 * Builds a write function that passes writes through until a byte budget runs out, then fails
 * every later call with the chosen errno.
 */
#include "support/failing_writer.h"

#include <algorithm>
#include <memory>
#include <unistd.h>

namespace zelvan::test {

WriteFunction failAfterBytes(std::size_t bytes, int error)
{
    // The budget sits in shared storage, so every copy of the returned function draws on one
    // count.
    auto left = std::make_shared<std::size_t>(bytes);
    return [left, error](int fd, const void *data, std::size_t size) -> ssize_t {
        if (*left == 0) {
            errno = error;
            return -1;
        }
        // Caps the write at what is left: a 10-byte write with 4 left writes 4.
        const ssize_t written = ::write(fd, data, std::min(size, *left));
        if (written > 0)
            *left -= static_cast<std::size_t>(written);
        return written;
    };
}

} // namespace zelvan::test
