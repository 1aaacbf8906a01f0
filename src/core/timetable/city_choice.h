#pragma once

// The city map's logic: the city the saved name marks when the map opens, and what
// confirming a city changes in the running program. The map window only shows the chosen
// name and forwards clicks and the confirmation here.

#include "core/store/city_catalogue.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zelvan {

class Program;

/// The name the map shows as chosen when it opens: `City`/`name` from the settings file (empty
/// when it is missing), cut to its first 12 characters.
std::string SavedCityName(const std::filesystem::path &settingsFile);

/// The city whose button a name marks: the catalogue entry of that exact name, and Benghazi
/// for the spelling "بنغازى" (alef maqsura for the final ya); nullptr for any other name.
const CityEntry *CityMarkedBy(std::string_view name);

/// Confirming the map: the store turns to the named city's table (it keeps its table for a
/// name outside the catalogue), today's times are read from it with the summer shift and
/// redrawn in the current clock mode, the main window shows the name, `City`/`name` stores it
/// and the indicator is refreshed.
///
/// Throws what reading today's row throws, with the store back on its previous table and
/// nothing else changed; throws SettingsWriteError when the name cannot be stored, after the
/// main window has changed.
void ConfirmCityChoice(Program &program, const std::string &name);

} // namespace zelvan
