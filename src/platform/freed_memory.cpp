#include "platform/freed_memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h> // defines __GLIBC__ on glibc
#endif

namespace zelvan::platform {

void returnFreedMemoryToSystem()
{
#if defined(__GLIBC__)
    // glibc returns only the top of the main heap by itself: pictures freed from the middle
    // of it or from a thread's arena stay counted in the process's memory until trimmed.
    malloc_trim(0);
#endif
}

} // namespace zelvan::platform
