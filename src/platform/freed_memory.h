#pragma once

namespace zelvan::platform {

/// Hands the heap's free pages back to the system after a large release (the main window's
/// pictures when it goes to the tray). The C library otherwise keeps freed memory for later
/// allocations, and the process goes on holding it while it sits idle.
void returnFreedMemoryToSystem();

} // namespace zelvan::platform
