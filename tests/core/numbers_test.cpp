// The one whole-number reading every part of the program uses.
#include "core/calendar/durations.h"
#include "core/calendar/summer_time.h"
#include "core/text/numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zelvan {
namespace {

TEST(ParseInteger, ReadsASignedDecimalWithin32Bits)
{
    const std::pair<std::string, std::optional<std::int32_t>> cases[] = {
        {"0", 0}, {"5", 5}, {"+5", 5}, {"-5", -5}, {"05", 5}, {"-0", 0}, {"  3\t", 3},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt}, {"", std::nullopt},
        {" ", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"+-5", std::nullopt},
        {"--5", std::nullopt}, {"3 x", std::nullopt}, {"3 4", std::nullopt}, {"0x10", std::nullopt},
        {"1e3", std::nullopt}, {"2.5", std::nullopt},
        {"٥", std::nullopt}, // Arabic-Indic digits are not read
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseInteger(text), expected) << "\"" << text << "\"";
}

// Each reader of a number takes "+3" and "+5" as the plain numbers, as the settings do.
TEST(ParseInteger, EveryReaderAgreesOnASign)
{
    EXPECT_EQ(MinutesWording("+5"), MinutesWording("5"));
    const SummerWindow signedWindow("1", "+5", "+3", "+9", "+10");
    EXPECT_EQ(signedWindow.startDay(), 5);
    EXPECT_EQ(signedWindow.startMonth(), 3);
    EXPECT_EQ(signedWindow.endDay(), 9);
    EXPECT_EQ(signedWindow.endMonth(), 10);
}

} // namespace
} // namespace zelvan
