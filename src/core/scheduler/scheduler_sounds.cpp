#include "core/scheduler/scheduler.h"

#include "core/files/file_names.h"
#include "core/scheduler/ignore_failure.h"

#include <system_error>

namespace zelvan {

namespace {

// The play sequence every sound follows: close, name the file, open, play; when a step
// fails the player is closed and nothing is reported.
void playSequence(AudioPlayer &player, const std::string &file, AudioPlayer::EndHandler onEnd)
{
    player.close();
    if (!player.setFile(file) || !player.open() || !player.play(std::move(onEnd)))
        player.close();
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
            playSequence(m_ports.athanPlayer, file, m_athanPlayerEnd);
    });
}

void Scheduler::PlayOnSecondaryPlayer(const char *fileName)
{
    ignoreFailure([&] {
        std::string file;
        if (SoundUsable(fileName, file))
            playSequence(m_ports.secondaryPlayer, file, [](bool) {});
    });
}

} // namespace zelvan
