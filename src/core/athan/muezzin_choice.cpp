/*
 * Holds the muezzin chooser's state: the selected number and the rotation flag. Both are read from
 * the settings file on showing, changed by selection and preview on the shared athan player, and
 * written back by Ok.
 */
#include "core/athan/muezzin_choice.h"

#include "core/athan/athan_recordings.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/text/utf8.h"

namespace zelvan {

MuezzinChoice::MuezzinChoice(AthanContext &context)
    : m_context(context)
{
}

void MuezzinChoice::OnShown()
{
    m_stopState = false;
    SettingsStore settings(m_context.settingsFile);
    // At most 5 characters are kept; a stored number that names a muezzin is selected again, which
    // closes the player.
    m_selected = firstCharacters(
        settings.ReadString(keys::AdanNumber.section, keys::AdanNumber.key, ""), 5);
    m_rotation = settings.ReadString(keys::AdanRotation.section, keys::AdanRotation.key, "") == "1";
    if (const auto row = muezzinRow(m_selected))
        Select(*row);
}

void MuezzinChoice::Select(int muezzin)
{
    // Numbers outside 1..5 are ignored; a valid one stops any preview by closing the player and
    // resets the toggle.
    if (muezzin < 1 || muezzin > 5)
        return;
    m_stopState = false;
    m_context.player.close();
    m_selected = std::to_string(muezzin);
}

int MuezzinChoice::checkedMuezzin() const
{
    // 0 when the selection names no muezzin.
    return muezzinRow(m_selected).value_or(0);
}

void MuezzinChoice::TogglePreview()
{
    const auto row = muezzinRow(m_selected);
    const auto recording = row ? athanRecording(m_context, *row) : std::nullopt;
    const bool usable = recording.has_value();
    // Reloading closes the player, so a call made in the stop state ends the preview; without a
    // usable recording the toggle still flips and nothing plays.
    if (usable) {
        m_context.player.close();
        m_context.player.setFile(*recording);
    }
    if (m_stopState) {
        m_stopState = false;
        return;
    }
    m_stopState = true;
    if (usable) {
        AudioPlayer &player = m_context.player;
        // A failed open or play closes the player, but the toggle stays in its stop state.
        if (!player.open() || !player.play(athanEndHandler(m_context.windows, m_context.tray)))
            player.close();
    }
}

void MuezzinChoice::Ok()
{
    SettingsStore settings(m_context.settingsFile);
    // The rotation is written first; if this write throws, the number stays unwritten and the stop
    // item unchanged.
    settings.WriteString(keys::AdanRotation, m_rotation ? "1" : "0");
    settings.WriteString(keys::AdanNumber, m_selected);
    m_context.tray.setStopAthanEnabled(false);
}

} // namespace zelvan
