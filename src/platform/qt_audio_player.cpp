#include "platform/qt_audio_player.h"

#include "core/files/file_names.h"
#include "core/files/regular_file.h"

#include <QString>
#include <QUrl>

#include <utility>

namespace zelvan::platform {

QtAudioPlayer::QtAudioPlayer(QObject *parent)
    : QObject(parent)
{
    m_player.setAudioOutput(&m_output);
    connect(
        &m_player, &QMediaPlayer::mediaStatusChanged, this, &QtAudioPlayer::onMediaStatusChanged);
    connect(&m_player, &QMediaPlayer::errorOccurred, this,
        [this](QMediaPlayer::Error error, const QString &) { onError(error); });
}

QtAudioPlayer::~QtAudioPlayer()
{
    // The handler may reach objects that are already gone: drop it unheard.
    m_onEnd = nullptr;
    m_playing = false;
    m_player.disconnect(this);
    m_player.stop();
}

void QtAudioPlayer::close()
{
    const bool wasOpen = m_open;
    m_open = false;
    if (wasOpen) {
        m_player.stop();
        m_player.setSource(QUrl());
    }
    finishPlay(false);
}

bool QtAudioPlayer::setFile(const std::string &fileName)
{
    m_file = findFile(fileName);
    return m_file.has_value();
}

bool QtAudioPlayer::open()
{
    close();
    // A file that is no regular file or cannot be read would only fail later, in the
    // background, or hold the media system up (a named pipe).
    if (!m_file || !RegularFile(*m_file).isOpen())
        return false;

    m_player.setSource(QUrl::fromLocalFile(QString::fromStdString(m_file->string())));
    if (m_player.error() != QMediaPlayer::NoError
        || m_player.mediaStatus() == QMediaPlayer::InvalidMedia) {
        m_player.setSource(QUrl());
        return false;
    }
    m_open = true;
    return true;
}

bool QtAudioPlayer::play(EndHandler onEnd)
{
    if (!m_open)
        return false;
    finishPlay(false); // a play still in progress is superseded
    m_playing = true;
    m_onEnd = std::move(onEnd);
    m_restarts = 0;
    // A recording that already played to its end starts again from the beginning.
    if (m_player.mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player.setPosition(0);
    startPlaying();
    if (m_player.error() != QMediaPlayer::NoError) {
        m_playing = false;
        m_onEnd = nullptr;
        return false;
    }
    return true;
}

bool QtAudioPlayer::stop()
{
    if (!m_open)
        return false;
    m_player.stop();
    finishPlay(false);
    return true;
}

void QtAudioPlayer::startPlaying()
{
    m_sincePlayStarted.start();
    m_player.play();
}

void QtAudioPlayer::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::InvalidMedia) {
        onError(QMediaPlayer::FormatError);
        return;
    }
    if (status != QMediaPlayer::EndOfMedia || !m_playing)
        return;
    // A real end comes with the position at the end of the recording, after playing
    // in real time (also into GStreamer's fake sink). The media system's false start
    // comes at once, with the position still at the start.
    const qint64 length = m_player.duration();
    const bool tooEarly = length > 0 && m_player.position() < length / 2
        && m_sincePlayStarted.elapsed() < length / 2;
    if (!tooEarly) {
        finishPlay(true);
    } else if (m_restarts < kMaxRestarts) {
        ++m_restarts;
        m_player.setPosition(0);
        startPlaying();
    } else {
        finishPlay(false);
    }
}

void QtAudioPlayer::onError(QMediaPlayer::Error error)
{
    if (error == QMediaPlayer::NoError)
        return;
    // The recording cannot be played: the player is no longer open.
    m_open = false;
    finishPlay(false);
}

void QtAudioPlayer::finishPlay(bool reachedEnd)
{
    if (!m_playing)
        return;
    m_playing = false;
    // Moved out first: the handler may start another play on this player.
    EndHandler onEnd = std::move(m_onEnd);
    m_onEnd = nullptr;
    if (onEnd)
        onEnd(reachedEnd);
}

} // namespace zelvan::platform
