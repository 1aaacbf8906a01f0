#pragma once

// The program's name as the main window's caption and the tray's first tooltip show it.

#include <string>
#include <string_view>

namespace zelvan {

/// The publisher's web address.
inline constexpr std::string_view kPublisherWebAddress = "www.vivivu-zuza.example";
/// The design credit that ends the main window's caption.
inline constexpr std::string_view kDesignCredit = "تصميم Vivivu Zuza";

/// The main window's caption: "Zelvan - الإصدار الثالث 3.3   - " and the design credit.
inline std::string MainWindowTitle()
{
    return "Zelvan - الإصدار الثالث 3.3   - " + std::string(kDesignCredit);
}

/// The tray tooltip until the indicator first runs: the name and the web address, each on a
/// line of its own.
inline std::string StartupToolTip()
{
    return "\r" + std::string(9, ' ') + "Zelvan" + std::string(6, ' ') + "\r "
        + std::string(kPublisherWebAddress) + " \r";
}

} // namespace zelvan
