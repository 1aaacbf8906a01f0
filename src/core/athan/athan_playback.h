#pragma once

// Playing the athan on the athan player, stopping it from the tray, and what the player's end
// notification does to the athan window.

#include "core/ports.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan {

/// What the athan window, the chooser and the tray's stop item work with.
struct AthanContext {
    AudioPlayer &player; // the athan player, shared with the reminders and the start-up sound
    Tray &tray;
    Windows &windows;
    std::filesystem::path programFolder; // where the recordings are
    std::filesystem::path settingsFile;
    bool rotationFailureReported = false; // the settings file refused the next muezzin this run
};

/// The athan player's end notification: when a recording played to its end and an athan window
/// exists, the window is released and the stop item enabled. A stop, a replacement or a failure
/// (reachedEnd false) changes nothing. Failures inside are ignored.
void OnAthanPlayerEnd(bool reachedEnd, Windows &windows, Tray &tray);

/// The end handler every play on the athan player is given.
AudioPlayer::EndHandler athanEndHandler(Windows &windows, Tray &tray);

/// Plays one recording: close the player, name the file, open, play with `onEnd`. When opening
/// or playing fails the player is closed and false returned; nothing is reported.
bool PlayAthanRecording(AudioPlayer &player, const std::string &fileName, AudioPlayer::EndHandler onEnd);

/// The tray's stop item: stops the player and disables the item. Does nothing when the player
/// holds no recording.
void StopAthanFromTray(AudioPlayer &player, Tray &tray);

/// The muezzin number after `current` in rotation ("5" is followed by "1"); nothing for a text
/// that is not "1" to "5".
std::optional<std::string> nextMuezzinNumber(std::string_view current);

/// The recording of row 1..6 to play: the user's own in the per-user folder, or the program
/// folder's (see usableAthanRecording()).
std::optional<std::string> athanRecording(const AthanContext &context, int row);

/// The recording rows an athan tries, best first: at dawn the dawn recording, then the muezzin's
/// (muezzin 1 when the stored number names none), then the other muezzins in rotation order.
std::vector<int> athanRecordingsToTry(std::optional<int> muezzin, bool dawn);

/// What an athan window does when it is first shown, after it has set up its own controls:
/// reads the muezzin number and rotation from the settings file, advances the rotation, enables
/// the stop item, and unless the sound is off plays the first usable recording of
/// athanRecordingsToTry. Returns whether the window should take the keyboard focus (the sound
/// is on). A rotation that cannot be written is reported through Windows::showErrorReport the
/// first time in a run and changes nothing else; nothing else is reported.
bool StartAthan(AthanContext &context, std::string_view prayerName, bool soundOff);

/// The dawn prayer's name, for which the dawn recording plays.
inline constexpr std::string_view kDawnPrayerName = "الفجر";

} // namespace zelvan
