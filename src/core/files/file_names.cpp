/*
 * Resolves a file name written with backslashes or slashes to an existing path, first exactly as
 * given and then part by part without regard to ASCII case. For example, Help\ARB.JPG finds
 * help/Arb.jpg on a case-sensitive file system. The one-argument form resolves the name in the
 * current directory.
 */
#include "core/files/file_names.h"

#include "core/text/ascii.h"

#include <string>
#include <system_error>
#include <vector>

namespace zelvan {

namespace fs = std::filesystem;

namespace {

// The entry of `folder` whose name equals `part` without regard to case; the
// smallest such name when there are several, so that the choice is repeatable.
std::optional<fs::path> matchInFolder(const fs::path &folder, const std::string &part)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return std::nullopt;
    std::optional<std::string> best;
    // An error while advancing stops the scan but keeps the best match found so far.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const std::string entry = it->path().filename().string();
        // Among several case-insensitive matches, the byte-wise smallest name wins: with both
        // "ARB.jpg" and "arb.jpg" present, "ARB.jpg" is chosen.
        if (equalsIgnoringAsciiCase(entry, part) && (!best || entry < *best))
            best = entry;
    }
    if (!best)
        return std::nullopt;
    return folder / *best;
}

bool pathExists(const fs::path &p)
{
    std::error_code ec;
    return fs::exists(p, ec);
}

} // namespace

std::optional<fs::path> findFile(std::string_view name, const fs::path &base)
{
    std::string text(name);
    for (char &c : text) {
        if (c == '\\')
            c = '/';
    }
    if (text.empty())
        return std::nullopt;

    const fs::path given(text);
    const fs::path full = given.is_absolute() ? given : base / given;
    // On this fast path, an exact existing path is returned without listing any folder.
    if (pathExists(full))
        return full.lexically_normal();

    // Walk the relative parts one folder at a time, matching each without regard to case.
    fs::path current = given.is_absolute() ? given.root_path() : base;
    for (const fs::path &piece : given.relative_path()) {
        const std::string part = piece.string();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // ".." is appended without matching, and the final existence check catches a result
            // that does not exist.
            current /= piece;
            continue;
        }
        const fs::path exact = current / piece;
        if (pathExists(exact)) {
            current = exact;
            continue;
        }
        const std::optional<fs::path> match = matchInFolder(current, part);
        if (!match)
            return std::nullopt;
        current = *match;
    }
    // This check also covers a walk that ended on ".." or had no relative parts to match.
    if (!pathExists(current))
        return std::nullopt;
    return current.lexically_normal();
}

std::optional<fs::path> findFile(std::string_view name)
{
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (ec)
        return std::nullopt;
    return findFile(name, here);
}

} // namespace zelvan
