#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan {

/// A profile (INI) file held as its lines, in the file's own bytes (no text conversion here).
///
/// Section header lines ("[name]") and key lines ("key=value") are understood; every other line
/// (comments, lines without "=", keys before the first section) is kept exactly as it stands, as
/// are sections and keys nobody asks for. Names compare without regard to ASCII letter case. When
/// a section or key appears twice, the first one counts for reading and writing.
class ProfileFile {
public:
    /// The longest value a read returns whole; longer values are cut to this many bytes.
    static constexpr std::size_t kMaxValueLength = 2047;

    /// Reads the file's bytes. LF, CR LF and a lone CR all end a line; anything else, NUL and
    /// binary bytes included, is taken as line content.
    static ProfileFile parse(std::string_view bytes);

    /// The whole file, every line ended by CR LF.
    std::string serialize() const;

    /// The value of a key: blanks at both ends removed, then one pair of enclosing quotes (single
    /// or double), then cut to kMaxValueLength. Empty when the section or key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    /// Sets a key's value as given. An existing key keeps its place and its spelling; a new key
    /// goes after the last non-blank line of its section; a new section goes at the end of the
    /// file. A line break inside the value becomes a blank, so that a value stays one line.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string text; // the whole line without its line break
        std::size_t nameBegin = 0, nameLength = 0; // the key's name within text (key lines)
        bool isKey = false;
        std::string_view name() const
        {
            return std::string_view(text).substr(nameBegin, nameLength);
        }
    };
    struct Section {
        std::string header; // the header line as it stands
        std::string name;
        std::vector<Line> lines;
    };

    static Line makeLine(std::string text);
    Section *findSection(std::string_view name);
    const Section *findSection(std::string_view name) const;
    /// The position of the key's first line in its section, or npos.
    static std::size_t findKey(const Section &section, std::string_view key);

    std::vector<Line> m_preamble; // lines before the first section header
    std::vector<Section> m_sections;
};

} // namespace zelvan
