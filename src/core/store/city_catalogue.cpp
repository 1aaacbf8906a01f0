/*
 * Holds a fixed table of 26 cities, each with its number, its Arabic name and its table name, and
 * looks entries up by name or by table. Each lookup scans the table in order and returns a pointer
 * into the static array, or null when nothing matches. The default city is a fixed position in
 * that array.
 */
#include "core/store/city_catalogue.h"

#include "core/text/utf8.h"

namespace zelvan {

namespace {

// Entries are numbered 1 to 26 in array order, so an entry's number is its index plus one.
constexpr std::array<CityEntry, CityCatalogue::kCount> kCities = {{
    {1, "طبرق", "Tobrek"},
    {2, "درنة", "Derna"},
    {3, "البيضاء", "Beda"},
    {4, "بنغازي", "Benghazi"},
    {5, "سرت", "Sert"},
    {6, "مصراتة", "Mosrata"},
    {7, "طرابلس", "Tripoli"},
    {8, "سبها", "Sabha"},
    {9, "اجدابيا", "Ejdabya"},
    {10, "الخمس", "Alkomos"},
    {11, "زليطن", "Zaleaten"},
    {12, "الزاوية", "Alzaweya"},
    {13, "رأس الأنوف", "Raslanof"},
    {14, "غدامس", "Ekdames"},
    {15, "هون", "Hoon"},
    {16, "جالو", "Jalo"},
    {17, "الكفرة", "Koufra"},
    {18, "امساعد", "Emsaed"},
    {19, "البريقة", "Breaka"},
    {20, "بني وليد", "BanyWalead"},
    {21, "المرج", "Almarag"},
    {22, "أوجلة", "Ojala"},
    {23, "شحات", "Shahat"},
    {24, "أوباري", "Ubari"},
    {25, "الجغبوب", "Aljaghbub"},
    {26, "بن جواد", "Benjuwad"},
}};

// Index 3 holds entry number 4.
constexpr std::size_t kDefaultIndex = 3; // Benghazi

} // namespace

const std::array<CityEntry, CityCatalogue::kCount> &CityCatalogue::entries()
{
    return kCities;
}

const CityEntry *CityCatalogue::findByName(std::string_view name)
{
    // The argument is passed through firstCharacters with kNameLength before the exact comparison,
    // so only its first kNameLength characters are matched against the stored names.
    const std::string cut = firstCharacters(name, kNameLength);
    for (const CityEntry &e : kCities) {
        if (e.name == cut)
            return &e;
    }
    return nullptr;
}

const CityEntry *CityCatalogue::findByTable(std::string_view table)
{
    for (const CityEntry &e : kCities) {
        // The first entry whose table equals the argument is returned; there is no name fallback.
        if (e.table == table)
            return &e;
    }
    return nullptr;
}

const CityEntry &CityCatalogue::defaultCity()
{
    return kCities[kDefaultIndex];
}

} // namespace zelvan
