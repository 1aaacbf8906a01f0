#include "core/athan/athan_recordings.h"

#include "core/files/file_names.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace zelvan {

std::optional<int> muezzinRow(std::string_view number)
{
    if (number.size() == 1 && number[0] >= '1' && number[0] <= '5')
        return number[0] - '0';
    return std::nullopt;
}

namespace {

// The recording of row 1..6 in `folder` when it exists and its size is not the excluded one.
std::optional<std::filesystem::path> usableIn(int row, const std::filesystem::path &folder)
{
    if (row < 1 || row > static_cast<int>(AthanRecordings.size()))
        return std::nullopt;
    const AthanRecording &entry = AthanRecordings[static_cast<std::size_t>(row - 1)];
    const auto path = findFile(entry.name, folder);
    if (!path || std::filesystem::is_directory(*path))
        return std::nullopt;
    // The size is taken from an open file, so a file that cannot be read is an error rather
    // than a silent skip.
    std::ifstream in(*path, std::ios::binary | std::ios::ate);
    if (!in)
        throw std::runtime_error("Cannot open file \"" + path->string() + "\"");
    const auto size = static_cast<std::uint64_t>(in.tellg());
    if (static_cast<std::uint32_t>(size) == entry.excludedSize)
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
