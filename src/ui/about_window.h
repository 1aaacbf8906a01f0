#pragma once

#include "core/ports.h"
#include "ui/notice_window.h"
#include "ui/shape_button.h"

#include <functional>
#include <memory>

namespace zelvan::ui {

/// The help pages, opened by relative name in the program folder.
inline constexpr const char *kReadMePage = "Help\\ReadMe.htm";
inline constexpr const char *kWhatIsNewPage = "Help\\What is new.htm";

/// The about window: the notice window's picture face under a title bar with an empty title,
/// its help and OK buttons shown with the lent face. Help closes it, minimizes the program
/// and opens the help page; the web-address and e-mail lines close it, minimize the program
/// and open the publisher's web address or a mail to the publisher.
std::unique_ptr<NoticeWindow> makeAboutWindow(
    const ButtonFace &face, Shell &shell, std::function<void()> minimizeApplication);

/// Shows the about window modally and releases it; any failure leaves nothing on screen.
void openAboutWindow(
    const ButtonFace &face, Shell &shell, std::function<void()> minimizeApplication);

} // namespace zelvan::ui
