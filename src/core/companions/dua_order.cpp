#include "core/companions/dua_order.h"

#include "core/settings/settings_store.h"

#include <charconv>
#include <cstdint>

namespace zelvan {

namespace {

// The number shown when the stored text is not a number: the corpus from its start.
constexpr int kFallbackNumber = 1;

} // namespace

std::optional<int> storedDuaNumber(std::string_view stored)
{
    // A whole number as the settings file holds one: optional sign, decimal digits, within
    // the range of a 32-bit integer.
    if (!stored.empty() && stored.front() == '+')
        stored.remove_prefix(1);
    std::int32_t value = 0;
    const char *end = stored.data() + stored.size();
    const auto [last, error] = std::from_chars(stored.data(), end, value);
    if (stored.empty() || error != std::errc() || last != end)
        return std::nullopt;
    return static_cast<int>(static_cast<std::uint8_t>(value));
}

DuaChoice duaChoice(int number)
{
    return DuaChoice {
        .number = number,
        .text = std::string(duaText(number)),
        .category = duaCategoryOf(number),
        .smallFont = duaSmallFont(number),
    };
}

DuaChoice peekNextDua(const SettingsStore &settings)
{
    const auto number
        = storedDuaNumber(settings.ReadString(keys::PrayNumber.section, keys::PrayNumber.key, ""));
    return duaChoice(number.value_or(kFallbackNumber));
}

DuaChoice NextDuaText(SettingsStore &settings)
{
    const auto number
        = storedDuaNumber(settings.ReadString(keys::PrayNumber.section, keys::PrayNumber.key, ""));
    if (!number)
        return duaChoice(kFallbackNumber);
    const int next = *number < kDuaCount ? *number + 1 : 1;
    settings.WriteString(keys::PrayNumber, std::to_string(next));
    return duaChoice(*number);
}

} // namespace zelvan
