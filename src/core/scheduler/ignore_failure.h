#pragma once

// The scheduler's steps that touch a window, a sound or a balloon ignore their own
// failures: a desktop that refuses one of them must not stop the athans that follow.

#include <utility>

namespace zelvan {

template <class Step> void ignoreFailure(Step &&step) noexcept
{
    try {
        std::forward<Step>(step)();
    } catch (...) {
        // Ignored on purpose: see above.
    }
}

} // namespace zelvan
