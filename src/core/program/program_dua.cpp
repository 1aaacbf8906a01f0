/*
 * Handles the du'a window: the next text is chosen through the settings file, and the pin state is
 * a flag in ProgramState.
 */
#include "core/program/program.h"

#include "core/settings/settings_store.h"

namespace zelvan {

DuaChoice Program::NextDua()
{
    SettingsStore settings(m_settingsFile);
    DuaChoice choice = NextDuaText(settings);
    // The sound plays only when Snd is 0; the choice is returned either way.
    if (m_state.settings.Snd == 0)
        m_scheduler.PlayOnSecondaryPlayer(duaSoundFile(choice.category));
    return choice;
}

bool Program::ToggleDuaPinned()
{
    m_state.duaPinned = !m_state.duaPinned;
    return m_state.duaPinned;
}

void Program::UnpinDua()
{
    m_state.duaPinned = false;
}

} // namespace zelvan
