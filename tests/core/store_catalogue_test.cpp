#include "core/store/city_catalogue.h"

#include "core/text/utf8.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace zelvan::test {
namespace {

TEST(CityCatalogue, MatchesTheDataToolsCityListInOrder)
{
    // The data tool makes one table per line of this list; the catalogue must name
    // the same cities, in the same order, with the same tables.
    std::ifstream in(std::string(ZELVAN_SOURCE_DIR) + "/tools/data/cities.tsv");
    ASSERT_TRUE(in);
    std::string line;
    std::size_t i = 0;
    const auto &entries = CityCatalogue::entries();
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string number, name, table;
        std::getline(fields, number, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, table, '\t');
        ASSERT_LT(i, entries.size());
        EXPECT_EQ(entries[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(std::stoi(number), entries[i].number);
        EXPECT_EQ(name, entries[i].name);
        EXPECT_EQ(table, entries[i].table);
        ++i;
    }
    EXPECT_EQ(i, 26u);
}

TEST(CityCatalogue, NamesAndTablesAreDistinct)
{
    std::set<std::string_view> names, tables;
    for (const CityEntry &e : CityCatalogue::entries()) {
        names.insert(e.name);
        tables.insert(e.table);
    }
    EXPECT_EQ(names.size(), 26u);
    EXPECT_EQ(tables.size(), 26u);
    EXPECT_EQ(CityCatalogue::defaultCity().table, "Benghazi");
    EXPECT_EQ(CityCatalogue::defaultCity().name, "بنغازي");
}

TEST(CityCatalogue, FindsByExactNameOnly)
{
    struct Case {
        const char *name;
        const char *table; // nullptr: outside the catalogue
    };
    const Case cases[] = {
        {"طرابلس", "Tripoli"},
        {"رأس الأنوف", "Raslanof"},
        {"بن جواد", "Benjuwad"},
        {"بنغازي", "Benghazi"},
        {"بنغازى", nullptr}, // alef maksura in place of yeh
        {"راس الانوف", nullptr}, // without hamza
        {" طرابلس", nullptr},
        {"طرابلس ", nullptr},
        {"", nullptr},
        {"Tripoli", nullptr},
    };
    for (const Case &c : cases) {
        const CityEntry *e = CityCatalogue::findByName(c.name);
        if (c.table == nullptr) {
            EXPECT_EQ(e, nullptr) << c.name;
        } else {
            ASSERT_NE(e, nullptr) << c.name;
            EXPECT_EQ(e->table, c.table);
        }
    }
}

TEST(CityCatalogue, CutsNamesToTwelveCharacters)
{
    EXPECT_EQ(firstCharacters("abcdefghijklmnop", 12), "abcdefghijkl");
    // Characters, not bytes: twelve Arabic letters are 24 bytes.
    const std::string arabic = "طرابلسطرابلسطرابلس"; // 18 letters
    EXPECT_EQ(firstCharacters(arabic, 12), "طرابلسطرابلس");
    EXPECT_EQ(firstCharacters("رأس الأنوف", 12), "رأس الأنوف");
    EXPECT_EQ(firstCharacters("", 12), "");
    // A name longer than 12 characters never matches after the cut.
    EXPECT_EQ(CityCatalogue::findByName("رأس الأنوف123"), nullptr);
}

TEST(CityCatalogue, FindsByTable)
{
    ASSERT_NE(CityCatalogue::findByTable("Koufra"), nullptr);
    EXPECT_EQ(CityCatalogue::findByTable("Koufra")->number, 17);
    EXPECT_EQ(CityCatalogue::findByTable("koufra"), nullptr);
}

} // namespace
} // namespace zelvan::test
