#pragma once

#include <cstddef>

namespace zelvan::platform {

/// Hands the heap's free pages back to the system after a large release (the main window's
/// pictures when it goes to the tray). The C library otherwise keeps freed memory for later
/// allocations, and the process goes on holding it while it sits idle.
void returnFreedMemoryToSystem();

/// Lets the system take back the memory pages that hold this read-only data of the program's
/// own file (the compiled-in pictures, once decoded): they stay mapped and are read from the
/// file again if the data is used again. Only pages wholly inside the data are given back.
void releaseReadOnlyPages(const void *data, std::size_t size);

} // namespace zelvan::platform
