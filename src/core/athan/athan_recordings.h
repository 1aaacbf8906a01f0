#pragma once

// The athan recordings of the program folder and the test that says whether one can be played.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelvan {

/// One athan recording: its bare file name and the one size (bytes, compared as a 32-bit number)
/// that marks the file as unusable.
struct AthanRecording {
    std::string_view name;
    std::uint32_t excludedSize;
};

/// Rows 1 to 5 are the five muezzins, row 6 the dawn athan (whoever the muezzin). The excluded
/// sizes are a few bytes: no playable recording is that small, so any real recording a user puts
/// in place of ours is played.
inline constexpr std::array<AthanRecording, 6> AthanRecordings {{
    {"Adan1.mp3", 17},
    {"Adan2.mp3", 19},
    {"Adan3.mp3", 23},
    {"Adan4.mp3", 29},
    {"Adan5.mp3", 31},
    {"Adan6.mp3", 37},
}};

inline constexpr int kDawnAthanRow = 6;
inline constexpr int kMuezzinCount = 5;

/// The row (1 to 5) of the muezzin whose number is exactly that text ("1" to "5"); nothing for
/// any other text.
std::optional<int> muezzinRow(std::string_view number);

/// How many bytes at the start of a file looksLikeAudio needs.
inline constexpr std::size_t kAudioSignatureBytes = 8;

/// Whether a file that starts with these bytes is a recording in a format the player knows
/// (MP3, WAV, Ogg, FLAC, MPEG-4), rather than text or some other file put in its place.
bool looksLikeAudio(std::string_view start);

/// Whether the recording of row 1..6 in `folder` can be played: a regular file that can be
/// read, is not empty, differs from the row's excluded size and looks like audio. Never throws
/// and never blocks.
bool AthanRecordingUsable(int row, const std::filesystem::path &folder);

/// The recording of row 1..6 to play: the user's own recording of the same name in
/// `userFolder` (the per-user folder) when it is usable, otherwise the program folder's when it
/// is usable; nothing when neither is. The user's recording is given by its full path, the
/// program folder's by its bare name (it resolves in the program folder, the current
/// directory). Never throws.
std::optional<std::string> usableAthanRecording(
    int row, const std::filesystem::path &programFolder, const std::filesystem::path &userFolder);

} // namespace zelvan
