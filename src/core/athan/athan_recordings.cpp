/*
 * Decides which athan recording file can be played. Muezzin numbers map to rows, a file is judged
 * by its size and its first bytes, and a usable copy in the per-user folder wins over the program
 * folder's.
 */
#include "core/athan/athan_recordings.h"

#include "core/files/file_names.h"
#include "core/files/regular_file.h"

namespace zelvan {

std::optional<int> muezzinRow(std::string_view number)
{
    // Only one digit from 1 to 5 maps to a row: "3" gives 3, while "03", " 3" or "6" give nothing.
    if (number.size() == 1 && number[0] >= '1' && number[0] <= '5')
        return number[0] - '0';
    return std::nullopt;
}

bool looksLikeAudio(std::string_view start)
{
    const auto byte = [&start](std::size_t i) { return static_cast<unsigned char>(start[i]); };
    // The mask keeps the top three bits of the second byte: 0xFF 0xFB passes, 0xFF 0x1B does not.
    if (start.size() >= 2 && byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0)
        return true; // an MPEG audio frame without a tag in front
    for (const std::string_view magic : {"ID3", "RIFF", "OggS", "fLaC"}) {
        // substr stops at the input's end, so a start shorter than the magic compares unequal.
        if (start.substr(0, magic.size()) == magic)
            return true;
    }
    // The length test comes first, because substr(4, 4) throws on a start shorter than 4 bytes.
    return start.size() >= 8 && start.substr(4, 4) == "ftyp"; // MPEG-4 audio
}

namespace {

// The recording of row 1..6 in `folder` when it can be played.
std::optional<std::filesystem::path> usableIn(int row, const std::filesystem::path &folder)
{
    // Rows outside 1..6 are refused before they index AthanRecordings.
    if (row < 1 || row > static_cast<int>(AthanRecordings.size()))
        return std::nullopt;
    const AthanRecording &entry = AthanRecordings[static_cast<std::size_t>(row - 1)];
    const auto path = findFile(entry.name, folder);
    if (!path)
        return std::nullopt;
    RegularFile recording(*path);
    // For row 1 a file of exactly 17 bytes is refused, as is one that cannot be opened or is
    // empty.
    if (!recording.isOpen() || recording.size() == 0
        || static_cast<std::uint32_t>(recording.size()) == entry.excludedSize)
        return std::nullopt;
    if (!looksLikeAudio(recording.readSome(kAudioSignatureBytes)))
        return std::nullopt;
    return path;
}

} // namespace

bool AthanRecordingUsable(int row, const std::filesystem::path &folder)
{
    return usableIn(row, folder).has_value();
}

std::optional<std::string> usableAthanRecording(
    int row, const std::filesystem::path &programFolder, const std::filesystem::path &userFolder)
{
    if (!userFolder.empty()) {
        if (const auto own = usableIn(row, userFolder))
            return std::filesystem::absolute(*own).string();
    }
    if (AthanRecordingUsable(row, programFolder))
        return std::string(AthanRecordings[static_cast<std::size_t>(row - 1)].name);
    return std::nullopt;
}

} // namespace zelvan
