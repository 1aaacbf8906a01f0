#pragma once

#include "core/text/utf8.h" // firstCharacters, for the names cut to 12 characters

#include <array>
#include <string>
#include <string_view>

namespace zelvan {

/// One city of the catalogue: its number (1..26), its Arabic name as stored in the
/// settings and shown in the main window, and the name of its table in the store.
struct CityEntry {
    int number;
    std::string_view name;
    std::string_view table;
};

/// The fixed list of the 26 cities, in the order the main window tries them.
class CityCatalogue {
public:
    static constexpr std::size_t kCount = 26;
    /// Stored names are cut to this many characters before they are compared.
    static constexpr std::size_t kNameLength = 12;

    static const std::array<CityEntry, kCount> &entries();
    /// The entry whose Arabic name equals `name` character by character, after cutting
    /// `name` to its first 12 characters; nullptr when there is none.
    static const CityEntry *findByName(std::string_view name);
    /// The entry with that table name (exact), or nullptr.
    static const CityEntry *findByTable(std::string_view table);
    /// Benghazi: the default city, whose table the store names at start.
    static const CityEntry &defaultCity();
};

} // namespace zelvan
