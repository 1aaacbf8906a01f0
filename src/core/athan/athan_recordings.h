#pragma once

// The athan recordings of the program folder and the test that says whether one can be played.

#include <array>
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

/// The row (1 to 5) of the muezzin whose number is exactly that text ("1" to "5"); nothing for
/// any other text.
std::optional<int> muezzinRow(std::string_view number);

/// Whether the recording of row 1..6 exists in `folder` and its size differs from the row's
/// excluded size. Throws std::runtime_error when the file exists but its size cannot be taken.
bool AthanRecordingUsable(int row, const std::filesystem::path &folder);

/// The recording of row 1..6 to play: the user's own recording of the same name in
/// `userFolder` (the per-user folder) when it is usable, otherwise the program folder's when it
/// is usable; nothing when neither is. The user's recording is given by its full path, the
/// program folder's by its bare name (it resolves in the program folder, the current
/// directory). Throws like AthanRecordingUsable().
std::optional<std::string> usableAthanRecording(
    int row, const std::filesystem::path &programFolder, const std::filesystem::path &userFolder);

} // namespace zelvan
