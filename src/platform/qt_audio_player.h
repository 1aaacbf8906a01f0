#pragma once

#include "core/ports.h"

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QObject>

#include <filesystem>
#include <optional>

namespace zelvan::platform {

/// One media player over QMediaPlayer and QAudioOutput.
///
/// setFile() finds the file as the program names it (a bare name resolves in the
/// current directory, the program folder; "\" separates parts; letter case is
/// ignored when the exact name does not exist) and fails when there is no such
/// file. open() hands the file to the media system: it fails when the file cannot
/// be read or the media system refuses it at once. Loading and decoding go on in
/// the background without blocking the caller (no nested event loop runs inside
/// open), so a file that turns out not to be a playable recording is found later:
/// the player then closes itself, and a play in progress ends with false.
///
/// The end handler of a play is called exactly once: with true when the recording
/// played to its end; with false when it was stopped, closed, replaced by another
/// play, or failed. With no sound device GStreamer plays into a fake sink in real
/// time, so the end still comes when the recording would have ended.
///
/// The media pipeline (a QMediaPlayer and its QAudioOutput, with GStreamer's threads and a
/// sound-server stream) exists only while it is needed: open() or play() builds it, and it
/// is released as soon as a play ends or the player closes, so that an idle player holds no
/// stream and wakes nothing. The file stays open: the next play builds the pipeline again
/// and plays the recording from the start.
///
/// Qt 6.4's GStreamer player now and then reports the end of the media a few
/// milliseconds after playing starts, with nothing played. An end that comes
/// before half the recording's length has played, by the position and by the
/// clock, is taken for that: the recording starts again from the beginning, a few
/// times at most, and a play that still cannot get going ends with false.
class QtAudioPlayer final : public QObject, public AudioPlayer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtAudioPlayer)

public:
    explicit QtAudioPlayer(QObject *parent = nullptr);
    ~QtAudioPlayer() override;

    void close() override;
    bool setFile(const std::string &fileName) override;
    bool open() override;
    bool play(EndHandler onEnd) override;
    bool stop() override;
    bool isOpen() const override { return m_open; }

    /// The file open() uses, when setFile() found one.
    const std::optional<std::filesystem::path> &file() const { return m_file; }
    /// Whether a media pipeline is built (between open() or play() and the end of a play).
    bool hasPipeline() const { return m_player != nullptr; }

private:
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void onError(QMediaPlayer::Error error);
    // Ends the play in progress, if any, calling its handler once.
    void finishPlay(bool reachedEnd);
    void startPlaying();
    // Builds a pipeline with the open file as its source; false, with no pipeline, when the file
    // cannot be read or the media system refuses it at once.
    bool buildPipeline();
    // Stops the pipeline and has it destroyed once control is back in the event loop: this
    // may run inside one of its own signals.
    void releasePipeline();

    static constexpr int kMaxRestarts = 5;

    // Children of this object; the output is a child of the player, destroyed after it.
    QMediaPlayer *m_player = nullptr;
    std::optional<std::filesystem::path> m_file;
    std::filesystem::path m_openFile;
    bool m_open = false;
    bool m_playing = false;
    int m_restarts = 0;
    QElapsedTimer m_sincePlayStarted;
    EndHandler m_onEnd;
};

} // namespace zelvan::platform
