/*
 * Plays delivered sounds on the athan or secondary player, but only when the file is found in the
 * program folder with exactly its expected size. Every failure is swallowed. The athan player
 * reports its end through the stored handler; the secondary player reports to a no-op.
 */
#include "core/scheduler/scheduler.h"

#include "core/athan/athan_playback.h"
#include "core/files/file_names.h"
#include "core/scheduler/ignore_failure.h"

#include <system_error>

namespace zelvan {

namespace {

// The secondary player follows the athan player's play sequence, with no end notification.
void playOnSecondary(AudioPlayer &player, const std::string &file)
{
    PlayAthanRecording(player, file, [](bool) {});
}

} // namespace

bool Scheduler::SoundUsable(const char *fileName, std::string &found) const
{
    const auto path = findFile(fileName, m_programFolder);
    if (!path)
        return false;
    std::error_code error;
    const auto size = std::filesystem::file_size(*path, error);
    const auto expected = m_expectedSizeOf(fileName);
    // A size that cannot be read, a name with no expected size, or a size that differs all reject
    // the file and leave `found` untouched.
    if (error || !expected || size != *expected)
        return false;
    found = path->filename().string();
    return true;
}

void Scheduler::PlayOnAthanPlayer(const char *fileName)
{
    ignoreFailure([&] {
        std::string file;
        if (SoundUsable(fileName, file))
            PlayAthanRecording(m_ports.athanPlayer, file, m_athanPlayerEnd);
    });
}

void Scheduler::PlayOnSecondaryPlayer(const char *fileName)
{
    ignoreFailure([&] {
        std::string file;
        if (SoundUsable(fileName, file))
            playOnSecondary(m_ports.secondaryPlayer, file);
    });
}

} // namespace zelvan
