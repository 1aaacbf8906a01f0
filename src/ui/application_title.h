#pragma once

namespace zelvan::ui {

/// The application title: it names the program's taskbar entry and keys the one-instance
/// guard.
inline constexpr char kApplicationTitle[] = "Zelvan - الإصدار الثالث 3.3";

} // namespace zelvan::ui
