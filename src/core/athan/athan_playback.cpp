#include "core/athan/athan_playback.h"

#include "core/athan/athan_recordings.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

namespace zelvan {

void OnAthanPlayerEnd(bool reachedEnd, Windows &windows, Tray &tray)
{
    if (!reachedEnd)
        return;
    try {
        if (windows.exists(WindowKind::Athan)) {
            windows.takeDown(WindowKind::Athan);
            tray.setStopAthanEnabled(true);
        }
    } catch (...) {
        // A window or menu that cannot be reached at the end of a recording changes nothing.
    }
}

AudioPlayer::EndHandler athanEndHandler(Windows &windows, Tray &tray)
{
    return [&windows, &tray](bool reachedEnd) { OnAthanPlayerEnd(reachedEnd, windows, tray); };
}

void PlayAthanRecording(AudioPlayer &player, const std::string &fileName, AudioPlayer::EndHandler onEnd)
{
    player.close();
    player.setFile(fileName);
    if (!player.open() || !player.play(std::move(onEnd)))
        player.close();
}

void StopAthanFromTray(AudioPlayer &player, Tray &tray)
{
    if (!player.isOpen())
        return;
    player.stop();
    tray.setStopAthanEnabled(false);
}

std::optional<std::string> nextMuezzinNumber(std::string_view current)
{
    const auto row = muezzinRow(current);
    if (!row)
        return std::nullopt;
    return std::to_string(*row % 5 + 1);
}

std::optional<std::string> athanRecording(const AthanContext &context, int row)
{
    // The per-user folder is the settings file's folder.
    return usableAthanRecording(row, context.programFolder, context.settingsFile.parent_path());
}

bool StartAthan(AthanContext &context, std::string_view prayerName, bool soundOff)
{
    SettingsStore settings(context.settingsFile);
    const std::string number
        = settings.ReadString(keys::AdanNumber.section, keys::AdanNumber.key, "");
    const std::string rotation
        = settings.ReadString(keys::AdanRotation.section, keys::AdanRotation.key, "");

    // The stored number plays now; the next athan plays the next one, also when the sound is off.
    if (rotation == "1") {
        if (const auto next = nextMuezzinNumber(number))
            settings.WriteString(keys::AdanNumber, *next);
    }

    context.tray.setStopAthanEnabled(true);
    if (soundOff)
        return false;

    if (const auto row = muezzinRow(number)) {
        if (const auto recording = athanRecording(context, *row))
            PlayAthanRecording(
                context.player, *recording, athanEndHandler(context.windows, context.tray));
    }
    // The dawn recording replaces the muezzin's: playing it closes the player first.
    if (prayerName == kDawnPrayerName) {
        if (const auto recording = athanRecording(context, kDawnAthanRow))
            PlayAthanRecording(
                context.player, *recording, athanEndHandler(context.windows, context.tray));
    }
    return true;
}

} // namespace zelvan
