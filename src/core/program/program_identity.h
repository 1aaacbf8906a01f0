#pragma once

// The program's name as the main window's caption and the tray's first tooltip show it.

#include <string>
#include <string_view>

namespace zelvan {

/// The publisher's web address (set for the whole build).
std::string_view PublisherWebAddress();

/// The design credit that ends the main window's caption.
inline constexpr std::string_view kDesignCredit = "تصميم Vivivu Zuza";

/// The main window's caption: "Zelvan - الإصدار الثالث 3.3   - " and the design credit.
std::string MainWindowTitle();

/// The tray tooltip until the indicator first runs: the name and the web address, each on a
/// line of its own.
std::string StartupToolTip();

} // namespace zelvan
