#include "core/timetable/city_choice.h"

#include "core/program/program.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/text/utf8.h"

namespace zelvan {

namespace {

// Benghazi spelt with a final alef maqsura, as older settings files may hold it.
constexpr std::string_view kBenghaziVariant = "بنغازى";

} // namespace

std::string SavedCityName(const std::filesystem::path &settingsFile)
{
    const std::string saved
        = SettingsStore(settingsFile).ReadString(keys::CityName.section, keys::CityName.key, "");
    return firstCharacters(saved, CityCatalogue::kNameLength);
}

const CityEntry *CityMarkedBy(std::string_view name)
{
    for (const CityEntry &city : CityCatalogue::entries()) {
        if (city.name == name)
            return &city;
    }
    return name == kBenghaziVariant ? &CityCatalogue::defaultCity() : nullptr;
}

void ConfirmCityChoice(Program &program, const std::string &name)
{
    PrayerStore &store = program.store();
    const std::string previousTable = store.tableName();
    store.SelectCity(name);
    try {
        program.ReloadTodayTimes();
    } catch (...) {
        // The times on show are still the previous city's: so is the store's table again.
        if (const CityEntry *previous = CityCatalogue::findByTable(previousTable))
            store.SelectCity(previous->name);
        throw;
    }
    program.ShowCity(name);
    program.RedrawDayTimes();
    SettingsStore(program.settingsFile()).WriteString(keys::CityName, name);
    program.RefreshIndicator();
}

} // namespace zelvan
