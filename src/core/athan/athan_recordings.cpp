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

bool AthanRecordingUsable(int row, const std::filesystem::path &folder)
{
    if (row < 1 || row > static_cast<int>(AthanRecordings.size()))
        return false;
    const AthanRecording &entry = AthanRecordings[static_cast<std::size_t>(row - 1)];
    const auto path = findFile(entry.name, folder);
    if (!path || std::filesystem::is_directory(*path))
        return false;
    // The size is taken from an open file, so a file that cannot be read is an error rather
    // than a silent skip.
    std::ifstream in(*path, std::ios::binary | std::ios::ate);
    if (!in)
        throw std::runtime_error("Cannot open file \"" + std::string(entry.name) + "\"");
    const auto size = static_cast<std::uint64_t>(in.tellg());
    return static_cast<std::uint32_t>(size) != entry.excludedSize;
}

} // namespace zelvan
