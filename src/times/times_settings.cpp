/*
 * Reads the desktop program's settings file into TimesSettings and picks the city from the
 * settings or from --city. A settings file that cannot be loaded is an error, while a bad
 * correction falls back to 0 and an unknown stored city to the catalogue's default; an unknown
 * --city is a UsageError listing every table name.
 */
#include "times/times_settings.h"

#include "core/settings/settings_store.h"
#include "core/text/ascii.h"
#include "core/text/numbers.h"
#include "core/text/utf8.h"
#include "times/command_line.h"

#include <stdexcept>

namespace zelvan::times {

namespace {

/// A whole number, of which the low 8 bits count as a signed value, as the desktop program
/// reads the Hijri correction; 0 when it is not a number or lies outside -5..5.
std::int8_t correctionOf(std::string_view text)
{
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value)
        return 0;
    // The cast keeps the low 8 bits, e.g. 261 (0x105) becomes 5 and 255 becomes -1, both accepted,
    // while 300 becomes 44 and falls back to 0.
    const auto low = static_cast<std::int8_t>(*value);
    return low < -5 || low > 5 ? std::int8_t {0} : low;
}

} // namespace

TimesSettings readTimesSettings(const std::filesystem::path &settingsFile)
{
    const SettingsStore store(settingsFile);
    if (const SettingsStore::Loaded loaded = store.load(); !loaded.error.empty())
        throw std::runtime_error("cannot read the settings file: " + loaded.error);

    TimesSettings s;
    // The stored name is cut to CityCatalogue::kNameLength before it is looked up or shown.
    s.cityName = firstCharacters(store.ReadString(keys::CityName), CityCatalogue::kNameLength);
    s.summer = SummerWindow(store.ReadString(keys::SummerSumOn),
        store.ReadString(keys::SummerStartDay), store.ReadString(keys::SummerStartMonth),
        store.ReadString(keys::SummerEndDay), store.ReadString(keys::SummerEndMonth));
    s.hijriCorrection = correctionOf(store.ReadString(keys::HijriDef));
    s.clockMode = ClockModeOfCaption(
        StartUpClockCaption(firstCharacters(store.ReadString(keys::HoursHr), 12)));
    s.ramadanDay = store.ReadString(keys::RamadanDay);
    s.ramadanMonth = store.ReadString(keys::RamadanMonth);
    s.ramadanYear = store.ReadString(keys::RamadanYear);
    return s;
}

CityChoice cityOfSettings(const TimesSettings &settings)
{
    const CityEntry *city = CityCatalogue::findByName(settings.cityName);
    // The stored name is shown as it is, save control characters, which would act on the
    // terminal instead of being printed.
    std::string shown;
    for (std::size_t i = 0; i < settings.cityName.size(); ++i) {
        const auto byte = static_cast<unsigned char>(settings.cityName[i]);
        // A UTF-8 C1 control is the byte 0xC2 followed by 0x80..0x9F; it becomes one '?' and the
        // loop skips its second byte, so 0xC2 0x85 gives a single '?'.
        const bool c1 = byte == 0xC2 && i + 1 < settings.cityName.size()
            && static_cast<unsigned char>(settings.cityName[i + 1]) >= 0x80
            && static_cast<unsigned char>(settings.cityName[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            shown += '?';
            i += c1 ? 1 : 0;
        } else {
            shown += settings.cityName[i];
        }
    }
    // An unknown stored name is still shown as stored, but the times come from the default city.
    return {shown, city != nullptr ? city : &CityCatalogue::defaultCity()};
}

CityChoice cityOfCommandLine(std::string_view typed)
{
    const CityEntry *city = CityCatalogue::findByName(trimBlanks(typed));
    // The Arabic name wins; otherwise the first table name equal to the typed text, ignoring ASCII
    // case, is taken.
    for (const CityEntry &entry : CityCatalogue::entries())
        if (city == nullptr && equalsIgnoringAsciiCase(entry.table, trimBlanks(typed)))
            city = &entry;
    if (city == nullptr) {
        std::string known;
        for (const CityEntry &entry : CityCatalogue::entries())
            known += (known.empty() ? "" : ", ") + std::string(entry.table);
        throw UsageError("unknown city '" + std::string(typed) + "'; the cities are " + known
            + " (or their Arabic names)");
    }
    return {std::string(city->name), city};
}

} // namespace zelvan::times
