#include "core/athan/athan_playback.h"

#include "core/athan/athan_recordings.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <vector>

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

bool PlayAthanRecording(AudioPlayer &player, const std::string &fileName, AudioPlayer::EndHandler onEnd)
{
    player.close();
    player.setFile(fileName);
    if (player.open() && player.play(std::move(onEnd)))
        return true;
    player.close();
    return false;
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
    return std::to_string(*row % kMuezzinCount + 1);
}

std::vector<int> athanRecordingsToTry(std::optional<int> muezzin, bool dawn)
{
    std::vector<int> rows;
    if (dawn)
        rows.push_back(kDawnAthanRow);
    const int first = muezzin.value_or(1);
    for (int i = 0; i < kMuezzinCount; ++i)
        rows.push_back((first - 1 + i) % kMuezzinCount + 1);
    return rows;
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

    // The stored number plays now; the next athan plays the next one, also when the sound is
    // off. A settings file that cannot be written never silences the athan: the failure is
    // reported once per run, and the athan plays.
    if (rotation == "1") {
        if (const auto next = nextMuezzinNumber(number)) {
            try {
                settings.WriteString(keys::AdanNumber, *next);
            } catch (const SettingsWriteError &e) {
                if (!context.rotationFailureReported) {
                    context.rotationFailureReported = true;
                    context.windows.showErrorReport(e.what());
                }
            }
        }
    }

    context.tray.setStopAthanEnabled(true);
    if (soundOff)
        return false;

    // The first recording that can be played, so that a missing or broken one never leaves the
    // athan silent while another is usable.
    for (const int row : athanRecordingsToTry(muezzinRow(number), prayerName == kDawnPrayerName)) {
        const auto recording = athanRecording(context, row);
        if (recording
            && PlayAthanRecording(
                context.player, *recording, athanEndHandler(context.windows, context.tray)))
            break;
    }
    return true;
}

} // namespace zelvan
