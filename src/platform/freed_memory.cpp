#include "platform/freed_memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h> // defines __GLIBC__ on glibc
#endif

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace zelvan::platform {

void returnFreedMemoryToSystem()
{
#if defined(__GLIBC__)
    // glibc returns only the top of the main heap by itself: pictures freed from the middle
    // of it or from a thread's arena stay counted in the process's memory until trimmed.
    malloc_trim(0);
#endif
}

void releaseReadOnlyPages(const void *data, std::size_t size)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + size) / page * page;
    if (data == nullptr || page == 0 || end <= first)
        return;
    // The data lies in a read-only mapping of the executable: nothing was ever written to it,
    // so dropping its pages loses nothing. A failure only leaves them where they were.
    madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
}

} // namespace zelvan::platform
