#include "platform/desktop_shell.h"

#include "core/files/file_names.h"
#include "core/text/ascii.h"

#include <QDesktopServices>
#include <QString>

namespace zelvan::platform {

namespace {

// The scheme of "scheme:rest" (RFC 3986 letters), or "" when the text has none.
// A single letter is not taken for a scheme: "C:\..." is a drive, not an address.
std::string_view schemeOf(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon < 2)
        return {};
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = text[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other))
            return {};
    }
    return text.substr(0, colon);
}

std::optional<QUrl> webUrl(std::string_view text, std::string_view scheme)
{
    const QUrl url(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    if (equalsIgnoringAsciiCase(scheme, "mailto")) {
        if (url.path().isEmpty())
            return std::nullopt;
    } else if (url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

} // namespace

std::optional<QUrl> DesktopShell::urlFor(std::string_view target)
{
    const std::string_view text = trimBlanks(target);
    if (text.empty())
        return std::nullopt;

    const std::string_view scheme = schemeOf(text);
    if (equalsIgnoringAsciiCase(scheme, "http") || equalsIgnoringAsciiCase(scheme, "https")
        || equalsIgnoringAsciiCase(scheme, "mailto"))
        return webUrl(text, scheme);

    // Not a web address: only an existing local file or folder. A name that merely
    // looks like another scheme ("file:", "javascript:") is refused unless such a
    // file really exists.
    const std::optional<std::filesystem::path> file = findFile(text);
    if (!file)
        return std::nullopt;
    // Absolute already: relative names were resolved in the current directory.
    return QUrl::fromLocalFile(QString::fromStdString(file->string()));
}

bool DesktopShell::open(const std::string &target)
{
    const std::optional<QUrl> url = urlFor(target);
    if (!url)
        return false;
    return QDesktopServices::openUrl(*url);
}

} // namespace zelvan::platform
