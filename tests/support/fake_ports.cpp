/*
 * Fakes the ports by logging each call. The audio player tracks whether it is open and playing,
 * and keeps one end handler that stop, close or finish runs. Windows are kept as a set of open
 * kinds, and fetches wait in a queue until answer hands them their document.
 */
#include "support/fake_ports.h"

namespace zelvan::test {

void FakeAudioPlayer::close()
{
    calls.push_back("close");
    if (playing && m_onEnd) {
        // Moves the handler out and clears playing before running it, so a handler that calls back
        // into the player finds nothing to run again.
        auto onEnd = std::move(m_onEnd);
        playing = false;
        onEnd(false);
    }
    playing = false;
    m_open = false;
    m_onEnd = nullptr;
}

bool FakeAudioPlayer::setFile(const std::string &fileName)
{
    calls.push_back("setFile:" + fileName);
    file = fileName;
    return true;
}

bool FakeAudioPlayer::open()
{
    calls.push_back("open");
    // Open fails when failOpen is set or no file name has been given through setFile.
    if (failOpen || file.empty())
        return false;
    m_open = true;
    return true;
}

bool FakeAudioPlayer::play(EndHandler onEnd)
{
    calls.push_back("play");
    // Play only succeeds after a successful open; the file name goes into played only on success.
    if (failPlay || !m_open)
        return false;
    playing = true;
    played.push_back(file);
    m_onEnd = std::move(onEnd);
    return true;
}

bool FakeAudioPlayer::stop()
{
    calls.push_back("stop");
    // Stopping a closed player fails and never runs the end handler.
    if (!m_open)
        return false;
    if (playing && m_onEnd) {
        auto onEnd = std::move(m_onEnd);
        playing = false;
        onEnd(false);
    }
    playing = false;
    return true;
}

void FakeAudioPlayer::finish(bool reachedEnd)
{
    playing = false;
    // With no stored handler, as after a stop, finishing only clears playing.
    if (m_onEnd) {
        auto onEnd = std::move(m_onEnd);
        onEnd(reachedEnd);
    }
}

void FakeWindows::takeDown(WindowKind kind)
{
    // Only a kind that was open is recorded in takenDown; taking down an absent window is ignored.
    if (open.erase(kind) != 0)
        takenDown.push_back(kind);
}

void FakeWindows::openAthanWindow(const std::string &prayerName)
{
    open.insert(WindowKind::Athan);
    athans.push_back(prayerName);
    // The hook runs after the window counts as open, so it sees exists(WindowKind::Athan) as true.
    if (onAthanOpened)
        onAthanOpened(prayerName);
}

void FakeWindows::openDuaWindow(int top)
{
    open.insert(WindowKind::Dua);
    duaTops.push_back(top);
}

void FakeWindows::showCannotShutDown(CannotShutDownForm form)
{
    // A shown form is taken down first, so showing a second one records the first in takenDown.
    takeDown(WindowKind::CannotShutDown);
    open.insert(WindowKind::CannotShutDown);
    cannotShutDown.push_back(form);
}

void FakeWindows::showNotice(const std::string &line1, const std::string &line2, int width)
{
    notices.push_back(line1 + "|" + line2);
    noticeWidths.push_back(width);
}

void FakeUpdateSource::fetch(const std::string &documentPath, FetchHandler done)
{
    fetched.push_back(documentPath);
    waiting.emplace_back(documentPath, std::move(done));
    if (answerAtOnce)
        answer();
}

bool FakeUpdateSource::answer()
{
    if (waiting.empty())
        return false;
    // Answers the oldest fetch first and removes it before calling done, so a fetch started inside
    // done queues behind the rest.
    auto [path, done] = std::move(waiting.front());
    waiting.erase(waiting.begin());
    const auto it = documents.find(path);
    // A path with no entry in documents is answered with nullopt, a failed fetch.
    if (it == documents.end())
        done(std::nullopt);
    else
        done(it->second);
    return true;
}

} // namespace zelvan::test
