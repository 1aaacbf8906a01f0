#include "platform/qt_audio_player.h"

#include "core/athan/athan_recordings.h"
#include "core/expected_sizes.h"

#include "support/temp_dir.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMediaPlayer>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zelvan::test {
namespace {

// Runs the event loop until `done` holds or the time is up; whether it holds.
bool waitFor(const std::function<bool()> &done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Lets the event loop run for a while, to see that nothing more arrives.
void settle(int milliseconds)
{
    waitFor([] { return false; }, milliseconds);
}

// Every call of one play's end handler.
struct Ends {
    std::vector<bool> calls;
    AudioPlayer::EndHandler handler()
    {
        return [this](bool reachedEnd) { calls.push_back(reachedEnd); };
    }
};

TEST(QtAudioPlayer, ShippedTickPlaysToItsEndAndAgain)
{
    platform::QtAudioPlayer player;
    // Letter case is not the file's: the lookup ignores it, as the program's names do.
    ASSERT_TRUE(player.setFile("tick.MP3"));
    ASSERT_TRUE(player.open());
    EXPECT_TRUE(player.isOpen());

    Ends first;
    ASSERT_TRUE(player.play(first.handler()));
    ASSERT_TRUE(waitFor([&] { return !first.calls.empty(); }, 10000));
    settle(300);
    EXPECT_EQ(first.calls, std::vector<bool> {true});
    // A recording that played to its end stays open, and plays again from the start.
    EXPECT_TRUE(player.isOpen());

    Ends second;
    ASSERT_TRUE(player.play(second.handler()));
    ASSERT_TRUE(waitFor([&] { return !second.calls.empty(); }, 10000));
    settle(300);
    EXPECT_EQ(second.calls, std::vector<bool> {true});
    EXPECT_EQ(first.calls.size(), 1u);
}

// The media players (each with its output) this player has built and not yet destroyed,
// once the deletions it deferred have run, as they do when control is back in the event
// loop (a test's own processEvents() calls run those of its code only when asked to).
qsizetype mediaPlayersAlive(const platform::QtAudioPlayer &player)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return player.findChildren<QMediaPlayer *>().size();
}

// The pipeline exists only from open() to the end of a play: an idle player keeps no
// stream open. The file stays open, and every play builds its pipeline again.
TEST(QtAudioPlayer, PipelineIsBuiltForAPlayAndReleasedAfterIt)
{
    TempDir dir;
    const auto tick = dir / "Tick.mp3";
    std::filesystem::copy_file(std::filesystem::current_path() / "Tick.mp3", tick);

    platform::QtAudioPlayer player;
    EXPECT_FALSE(player.hasPipeline());
    EXPECT_EQ(mediaPlayersAlive(player), 0);

    // Opened and closed without a play.
    ASSERT_TRUE(player.setFile(tick.string()));
    ASSERT_TRUE(player.open());
    EXPECT_TRUE(player.hasPipeline());
    player.close();
    EXPECT_FALSE(player.hasPipeline());
    EXPECT_EQ(mediaPlayersAlive(player), 0);

    // Played to its end, and once more from inside the end handler, before the first
    // pipeline has been destroyed.
    ASSERT_TRUE(player.open());
    Ends again;
    std::vector<bool> first;
    std::vector<bool> pipelineInHandler;
    ASSERT_TRUE(player.play([&](bool reachedEnd) {
        first.push_back(reachedEnd);
        pipelineInHandler.push_back(player.hasPipeline());
        EXPECT_TRUE(player.play(again.handler()));
    }));
    ASSERT_TRUE(waitFor([&] { return !again.calls.empty(); }, 10000));
    settle(300);
    EXPECT_EQ(first, std::vector<bool> {true});
    EXPECT_EQ(pipelineInHandler, std::vector<bool> {false});
    EXPECT_EQ(again.calls, std::vector<bool> {true});
    EXPECT_TRUE(player.isOpen());
    EXPECT_FALSE(player.hasPipeline());
    EXPECT_EQ(mediaPlayersAlive(player), 0);

    // The next play is of the file that was opened, not of one named since.
    ASSERT_TRUE(player.setFile("Adan1.mp3"));
    Ends third;
    ASSERT_TRUE(player.play(third.handler()));
    EXPECT_TRUE(player.hasPipeline());
    ASSERT_TRUE(waitFor([&] { return !third.calls.empty(); }, 10000));
    EXPECT_EQ(third.calls, std::vector<bool> {true});

    // A file gone since it was opened can no longer be played: the player closes.
    std::filesystem::remove(tick);
    EXPECT_FALSE(player.play(third.handler()));
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.hasPipeline());
    EXPECT_EQ(third.calls.size(), 1u);
}

// Every way a play can end before the recording does reports false, once, and releases the
// pipeline unless the way it ended builds a new one.
TEST(QtAudioPlayer, PlayEndedEarlyReportsFalseOnce)
{
    struct Case {
        const char *name;
        std::function<void(platform::QtAudioPlayer &)> end;
        bool openAfter;
        bool pipelineAfter;
    };
    const Case cases[] = {
        {"stop", [](platform::QtAudioPlayer &p) { EXPECT_TRUE(p.stop()); }, true, false},
        {"close", [](platform::QtAudioPlayer &p) { p.close(); }, false, false},
        {"another file opened",
            [](platform::QtAudioPlayer &p) {
                ASSERT_TRUE(p.setFile("Adan2.mp3"));
                ASSERT_TRUE(p.open());
            },
            true, true},
        {"played again", [](platform::QtAudioPlayer &p) { ASSERT_TRUE(p.play(nullptr)); }, true,
            true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::QtAudioPlayer player;
        ASSERT_TRUE(player.setFile("Adan1.mp3"));
        ASSERT_TRUE(player.open());
        Ends ends;
        ASSERT_TRUE(player.play(ends.handler()));
        settle(400); // really playing by now
        // GStreamer's occasional false end right after the start is no end.
        EXPECT_TRUE(ends.calls.empty());
        c.end(player);
        EXPECT_EQ(ends.calls, std::vector<bool> {false});
        settle(400);
        EXPECT_EQ(ends.calls, std::vector<bool> {false});
        EXPECT_EQ(player.isOpen(), c.openAfter);
        EXPECT_EQ(player.hasPipeline(), c.pipelineAfter);
        EXPECT_EQ(mediaPlayersAlive(player), c.pipelineAfter ? 1 : 0);
        player.close();
    }
}

// A play that supersedes one whose handler closes the player does not start.
TEST(QtAudioPlayer, PlayDoesNotStartWhenTheSupersededHandlerClosed)
{
    platform::QtAudioPlayer player;
    ASSERT_TRUE(player.setFile("Adan1.mp3"));
    ASSERT_TRUE(player.open());
    std::vector<bool> first;
    ASSERT_TRUE(player.play([&](bool reachedEnd) {
        first.push_back(reachedEnd);
        player.close();
    }));
    Ends second;
    EXPECT_FALSE(player.play(second.handler()));
    settle(300);
    EXPECT_EQ(first, std::vector<bool> {false});
    EXPECT_TRUE(second.calls.empty());
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.hasPipeline());
}

TEST(QtAudioPlayer, MissingFileCannotBeOpenedOrPlayed)
{
    platform::QtAudioPlayer player;
    EXPECT_FALSE(player.setFile("NoSuchSound.mp3"));
    EXPECT_FALSE(player.open());
    EXPECT_FALSE(player.isOpen());
    Ends ends;
    EXPECT_FALSE(player.play(ends.handler()));
    EXPECT_FALSE(player.stop());
    settle(100);
    EXPECT_TRUE(ends.calls.empty());

    // A file that was found once but is gone by the time it is opened.
    TempDir dir;
    const std::string path = (dir.path() / "Gone.mp3").string();
    std::ofstream(path) << "x";
    ASSERT_TRUE(player.setFile(path));
    std::filesystem::remove(path);
    EXPECT_FALSE(player.open());
}

TEST(QtAudioPlayer, FileThatIsNoRecordingEndsItsPlayWithFalse)
{
    TempDir dir;
    const std::string path = (dir.path() / "Broken.mp3").string();
    std::ofstream(path) << std::string(4096, 'z');

    platform::QtAudioPlayer player;
    ASSERT_TRUE(player.setFile(path));
    Ends ends;
    // The media system may refuse it at once or only while loading it; either way
    // no play of it ever reports that it reached its end.
    if (player.open() && player.play(ends.handler())) {
        ASSERT_TRUE(waitFor([&] { return !ends.calls.empty(); }, 10000));
        settle(300);
        EXPECT_EQ(ends.calls, std::vector<bool> {false});
    }
    EXPECT_FALSE(player.isOpen());
}

// Every sound the program folder holds decodes, and the athans last as a call does.
TEST(ShippedSounds, EveryFileDecodesWithAPlausibleLength)
{
    struct Sound {
        const char *name;
        qint64 minMs;
        qint64 maxMs;
    };
    const Sound sounds[] = {
        {"Adan1.mp3", 30000, 300000},
        {"Adan2.mp3", 30000, 300000},
        {"Adan3.mp3", 30000, 300000},
        {"Adan4.mp3", 30000, 300000},
        {"Adan5.mp3", 30000, 300000},
        {"Adan6.mp3", 30000, 300000},
        {"A_P.mp3", 500, 10000},
        {"Before_A.mp3", 500, 10000},
        {"After_A.mp3", 500, 10000},
        {"Before_H.mp3", 2000, 30000},
        {"After_H.mp3", 2000, 30000},
        {"Tick.mp3", 50, 2000},
        {"Bird.mp3", 2000, 30000},
        {"Water.mp3", 2000, 30000},
    };
    for (const Sound &s : sounds) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(QDir::current().exists(QString::fromLatin1(s.name)));
        // Qt learns the length once the media plays: play it without a sound. The GStreamer
        // player now and then stalls before it reports a length; a fresh player then does.
        qint64 duration = 0;
        for (int attempt = 0; attempt < 3 && duration <= 0; ++attempt) {
            QAudioOutput output;
            output.setMuted(true);
            QMediaPlayer player;
            player.setAudioOutput(&output);
            player.setSource(QUrl::fromLocalFile(QDir::current().absoluteFilePath(s.name)));
            player.play();
            waitFor(
                [&] {
                    return player.duration() > 0
                        || player.mediaStatus() == QMediaPlayer::InvalidMedia;
                },
                10000);
            duration = player.duration();
            player.stop();
        }
        EXPECT_GE(duration, s.minMs);
        EXPECT_LE(duration, s.maxMs);
    }
}

// The delivered sounds pass the program's own checks: every athan is usable, and
// every other sound has the size the build measured.
TEST(ShippedSounds, PassTheProgramsSizeChecks)
{
    const std::filesystem::path folder = std::filesystem::current_path();
    for (int row = 1; row <= static_cast<int>(AthanRecordings.size()); ++row)
        EXPECT_TRUE(AthanRecordingUsable(row, folder)) << "row " << row;
    for (const char *name : {"A_P.mp3", "Before_A.mp3", "Before_H.mp3", "After_A.mp3",
             "After_H.mp3", "Tick.mp3", "Bird.mp3", "Water.mp3"}) {
        SCOPED_TRACE(name);
        const auto expected = expectedSize(name);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(std::filesystem::file_size(folder / name), *expected);
    }
}

} // namespace
} // namespace zelvan::test
