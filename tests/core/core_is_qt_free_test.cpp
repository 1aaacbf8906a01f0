// The core must build and be readable without Qt: no file below src/core includes a Qt header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

TEST(CoreIsQtFree, NoFileUnderSrcCoreIncludesAQtHeader)
{
    const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]|Qt[A-Za-z]*/))");
    const std::filesystem::path core = std::filesystem::path(ZELVAN_SOURCE_DIR) / "src" / "core";
    int filesChecked = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(core)) {
        if (!entry.is_regular_file())
            continue;
        ++filesChecked;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, qtInclude))
                << entry.path() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(filesChecked, 0);
}
