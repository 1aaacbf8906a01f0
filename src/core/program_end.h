#pragma once

#include <exception>

namespace zelvan {

/// Thrown to end the program after a fatal notice has been shown. The handler guard
/// quits the application on it; the operation that threw stops where it was.
struct ProgramEndRequested : std::exception {
    const char *what() const noexcept override { return "the program is ending"; }
};

} // namespace zelvan
