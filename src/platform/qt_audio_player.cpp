#include "platform/qt_audio_player.h"

#include "core/files/file_names.h"
#include "core/files/regular_file.h"

#include <QAudioOutput>
#include <QString>
#include <QUrl>

#include <utility>

namespace zelvan::platform {

QtAudioPlayer::QtAudioPlayer(QObject *parent)
    : QObject(parent)
{
}

QtAudioPlayer::~QtAudioPlayer()
{
    // The handler may reach objects that are already gone: drop it unheard.
    m_onEnd = nullptr;
    m_playing = false;
    // The pipelines, also those released and not yet destroyed, go with this object's children.
    if (m_player) {
        m_player->disconnect(this);
        m_player->stop();
    }
}

void QtAudioPlayer::close()
{
    m_open = false;
    releasePipeline();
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
    if (!m_file)
        return false;
    // Plays to come rebuild the pipeline with this file, whatever setFile() names meanwhile.
    m_openFile = *m_file;
    m_open = buildPipeline();
    return m_open;
}

bool QtAudioPlayer::play(EndHandler onEnd)
{
    if (!m_open)
        return false;
    // A play still in progress is superseded; its pipeline goes with it, and the recording
    // plays again from the start on a new one, as after a play that ended.
    finishPlay(false);
    if (!m_open) // closed by the superseded play's handler
        return false;
    if (!m_player && !buildPipeline()) {
        // The file can no longer be played (removed or replaced since it was opened).
        m_open = false;
        return false;
    }
    m_playing = true;
    m_onEnd = std::move(onEnd);
    m_restarts = 0;
    startPlaying();
    if (!m_player || m_player->error() != QMediaPlayer::NoError) {
        m_playing = false;
        m_onEnd = nullptr;
        releasePipeline();
        return false;
    }
    return true;
}

bool QtAudioPlayer::stop()
{
    if (!m_open)
        return false;
    releasePipeline();
    finishPlay(false);
    return true;
}

void QtAudioPlayer::startPlaying()
{
    m_sincePlayStarted.start();
    m_player->play();
}

bool QtAudioPlayer::buildPipeline()
{
    releasePipeline();
    // A file that is no regular file or cannot be read would only fail later, in the
    // background, or hold the media system up (a named pipe).
    if (!RegularFile(m_openFile).isOpen())
        return false;

    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(new QAudioOutput(m_player));
    connect(
        m_player, &QMediaPlayer::mediaStatusChanged, this, &QtAudioPlayer::onMediaStatusChanged);
    connect(m_player, &QMediaPlayer::errorOccurred, this,
        [this](QMediaPlayer::Error error, const QString &) { onError(error); });
    m_player->setSource(QUrl::fromLocalFile(QString::fromStdString(m_openFile.string())));
    // A refusal reported at once, through the signals, has already released the pipeline.
    if (!m_player || m_player->error() != QMediaPlayer::NoError
        || m_player->mediaStatus() == QMediaPlayer::InvalidMedia) {
        releasePipeline();
        return false;
    }
    return true;
}

void QtAudioPlayer::releasePipeline()
{
    QMediaPlayer *player = std::exchange(m_player, nullptr);
    if (!player)
        return;
    // Nothing it still reports reaches this object; it falls silent now and is destroyed,
    // with its output, stream and threads, when control is back in the event loop.
    player->disconnect(this);
    player->stop();
    player->deleteLater();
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
    const qint64 length = m_player->duration();
    const bool tooEarly = length > 0 && m_player->position() < length / 2
        && m_sincePlayStarted.elapsed() < length / 2;
    if (!tooEarly) {
        finishPlay(true);
    } else if (m_restarts < kMaxRestarts) {
        ++m_restarts;
        m_player->setPosition(0);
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
    releasePipeline();
    finishPlay(false);
}

void QtAudioPlayer::finishPlay(bool reachedEnd)
{
    if (!m_playing)
        return;
    m_playing = false;
    // No stream stays open between plays; the next play builds its own pipeline.
    releasePipeline();
    // Moved out first: the handler may start another play on this player.
    EndHandler onEnd = std::move(m_onEnd);
    m_onEnd = nullptr;
    if (onEnd)
        onEnd(reachedEnd);
}

} // namespace zelvan::platform
