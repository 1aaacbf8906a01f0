#pragma once

// The program's name as the main window's caption shows it.

#include <string>
#include <string_view>

namespace zelvan {

/// The design credit that ends the main window's caption.
inline constexpr std::string_view kDesignCredit = "تصميم Vivivu Zuza";

/// The main window's caption: "Zelvan - الإصدار الثالث 3.3   - " and the design credit.
std::string MainWindowTitle();

} // namespace zelvan
