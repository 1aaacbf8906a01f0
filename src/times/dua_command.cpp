/*
 * Prints one supplication: the one numbered on the command line, else the one the settings file
 * names for the next pop-up, as its category title and text or as one JSON object.
 */
#include "core/companions/dua_order.h"
#include "core/settings/settings_store.h"
#include "times/commands.h"
#include "times/json_writer.h"

namespace zelvan::times {

std::string duaCommand(const Context &context)
{
    // The stored number is only read: the desktop program's next pop-up still shows it.
    const DuaChoice dua = context.request.duaNumber
        ? duaChoice(*context.request.duaNumber)
        : peekNextDua(SettingsStore(settingsFilePath(context.userFolder)));
    const std::string_view title = duaCategoryTitle(dua.category);

    if (context.request.json) {
        JsonObject json;
        json.add("command", "dua");
        json.add("number", dua.number);
        json.add("category", duaCategoryKey(dua.category));
        json.add("title", title);
        json.add("small_font", dua.smallFont);
        json.add("text", dua.text);
        return json.str() + "\n";
    }
    // Plain output is the title on one line and the text on the next, each ending in a line end.
    return std::string(title) + "\n" + dua.text + "\n";
}

} // namespace zelvan::times
