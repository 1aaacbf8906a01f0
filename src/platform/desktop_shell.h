#pragma once

#include "core/ports.h"

#include <QUrl>

#include <optional>
#include <string_view>

namespace zelvan::platform {

/// The desktop's "open" action through QDesktopServices.
///
/// A web address (http, https) or an e-mail link (mailto) opens in the user's
/// browser or mail program; any other scheme is refused. Anything else is a local
/// file or folder: "\" separates parts, a relative name resolves in the current
/// directory (the program folder), and letter case is ignored when the exact path
/// does not exist. A file that cannot be found is not opened.
class DesktopShell final : public Shell {
public:
    bool open(const std::string &target) override;

    /// What open() would hand to the desktop for `target`; nothing when it is refused.
    static std::optional<QUrl> urlFor(std::string_view target);
};

} // namespace zelvan::platform
