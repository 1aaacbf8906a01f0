/*
 * Parses the bytes of an INI file into a preamble and a list of sections, each holding Line
 * records that keep the line's exact text plus the offset of the key name inside it, so serialize
 * writes every line back unchanged, ended by CR LF. Lookups by value and setValue find the first
 * section and then the first key whose names match ignoring ASCII case. setValue rewrites only the
 * one matching line, or inserts a new line or section. No encoding conversion happens here;
 * callers pass bytes in the file's own encoding.
 */
#include "core/settings/profile_file.h"

#include "core/text/ascii.h"

#include <iterator>
#include <utility>

namespace zelvan {

namespace {

/// Blanks inside a line (line breaks never reach here).
bool isBlank(char c)
{
    // Only space and tab count, so any other control byte stays part of a name or value.
    return c == ' ' || c == '\t';
}

// The result is a view into the argument, so the argument's storage must outlive it.
std::string_view trimLine(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// The section name when the line is a header "[name]" (blanks around it allowed).
std::optional<std::string_view> headerName(std::string_view line)
{
    const std::string_view trimmed = trimLine(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    // Anything after the first ']' is ignored, so "[ Pray ] ;x" names the section "Pray"; "[]" is
    // still a header, with an empty name.
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimLine(trimmed.substr(1, close - 1));
}

} // namespace

ProfileFile::Line ProfileFile::makeLine(std::string text)
{
    Line line;
    line.text = std::move(text);
    const std::string_view view = line.text;
    const std::string_view trimmed = trimLine(view);
    // Blank lines and lines starting with ';' or '#' stay non-key lines, even when they contain
    // '='.
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return line;
    // The first '=' splits the line, so "a=b=c" has the name "a" and the value "b=c".
    const std::size_t equals = view.find('=');
    if (equals == std::string_view::npos)
        return line;
    std::string_view name = trimLine(view.substr(0, equals));
    if (name.empty())
        return line;
    line.isKey = true;
    // An offset is stored rather than a view, so the Line stays valid after it is copied or its
    // vector reallocates.
    line.nameBegin = static_cast<std::size_t>(name.data() - view.data());
    line.nameLength = name.size();
    return line;
}

ProfileFile ProfileFile::parse(std::string_view bytes)
{
    ProfileFile file;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // A CR directly followed by LF is one break: in "a\r\nb" the break is at 1 and the next
        // line starts at 3.
        const std::size_t end = bytes.find_first_of("\r\n", pos);
        const std::string_view text
            = bytes.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // A final break ends the loop without adding an empty line, so "a\n" and "a" both parse to
        // one line, and empty input parses to no lines.
        if (end == std::string_view::npos)
            pos = bytes.size();
        else if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            pos = end + 2;
        else
            pos = end + 1;

        // A repeated header opens a second section; findSection only ever reaches the first one.
        if (const auto name = headerName(text)) {
            file.m_sections.push_back(Section {std::string(text), std::string(*name), {}});
            continue;
        }
        // Lines that come before any header go to the preamble, where value and setValue never
        // look.
        auto &lines = file.m_sections.empty() ? file.m_preamble : file.m_sections.back().lines;
        lines.push_back(makeLine(std::string(text)));
    }
    return file;
}

std::string ProfileFile::serialize() const
{
    // Each line is counted with 2 bytes for its CR LF, so the append below never reallocates.
    std::size_t size = 0;
    for (const Line &line : m_preamble)
        size += line.text.size() + 2;
    for (const Section &section : m_sections) {
        size += section.header.size() + 2;
        for (const Line &line : section.lines)
            size += line.text.size() + 2;
    }
    std::string out;
    out.reserve(size);
    const auto append = [&out](const std::string &text) {
        out += text;
        out += "\r\n";
    };
    for (const Line &line : m_preamble)
        append(line.text);
    for (const Section &section : m_sections) {
        append(section.header);
        for (const Line &line : section.lines)
            append(line.text);
    }
    return out;
}

const ProfileFile::Section *ProfileFile::findSection(std::string_view name) const
{
    for (const Section &section : m_sections) {
        if (equalsIgnoringAsciiCase(section.name, name))
            return &section;
    }
    return nullptr;
}

ProfileFile::Section *ProfileFile::findSection(std::string_view name)
{
    // The const overload does the search; casting constness away is sound because *this is
    // non-const here.
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

std::size_t ProfileFile::findKey(const Section &section, std::string_view key)
{
    for (std::size_t i = 0; i < section.lines.size(); ++i) {
        const Line &line = section.lines[i];
        if (line.isKey && equalsIgnoringAsciiCase(line.name(), key))
            return i;
    }
    return std::string_view::npos;
}

std::optional<std::string> ProfileFile::value(std::string_view section, std::string_view key) const
{
    // Both names are trimmed, so " Pray " finds the section [Pray].
    const Section *found = findSection(trimLine(section));
    if (found == nullptr)
        return std::nullopt;
    const std::size_t index = findKey(*found, trimLine(key));
    if (index == std::string_view::npos)
        return std::nullopt;
    const Line &line = found->lines[index];
    std::string_view text = line.text;
    // The name ends before the first '=', so once the blanks are trimmed the next byte is that
    // '='.
    text = trimLine(text.substr(line.nameBegin + line.nameLength));
    text.remove_prefix(1); // the "="
    text = trimLine(text);
    // Only a matching pair is removed: "'a'" reads as a, while "'a\"" is returned unchanged.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'')
        && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    // The cut counts bytes: a 3000-byte value comes back as its first 2047 bytes.
    return std::string(text.substr(0, kMaxValueLength));
}

void ProfileFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    section = trimLine(section);
    key = trimLine(key);
    // A line break would split the value into extra lines at the next parse.
    std::string oneLine(value);
    for (char &c : oneLine) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }

    Section *found = findSection(section);
    if (found == nullptr) {
        m_sections.push_back(Section {"[" + std::string(section) + "]", std::string(section), {}});
        found = &m_sections.back();
    }
    if (const std::size_t index = findKey(*found, key); index != std::string_view::npos) {
        Line &line = found->lines[index];
        // The line is rebuilt from its stored name, which keeps the key's spelling, but blanks
        // around '=' and any quotes are dropped.
        line = makeLine(std::string(line.name()) + "=" + oneLine);
        return;
    }
    auto insertAt = found->lines.end();
    // Trailing blank lines are stepped over: for lines [a=1, "", ""] the new key goes in at
    // position 1, before the gap that separates sections.
    while (insertAt != found->lines.begin() && trimLine(std::prev(insertAt)->text).empty())
        --insertAt;
    found->lines.insert(insertAt, makeLine(std::string(key) + "=" + oneLine));
}

} // namespace zelvan
