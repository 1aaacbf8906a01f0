#pragma once

#include "core/ports.h"

namespace zelvan::platform {

/// The computer's local wall-clock time, to the millisecond.
class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

} // namespace zelvan::platform
