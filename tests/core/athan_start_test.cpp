/*
 * Tests how StartAthan picks a recording: the stored muezzin number, rotation to the next number,
 * the dawn recording for kFajr, fallback round the muezzins when a file is unusable, the user's
 * own recordings, and the sound-off case. Each test opens the athan window first, as the scheduler
 * does. It then checks what the player was told to play, what was written to the settings file and
 * whether the tray stop item was enabled. Failures are expected to stay silent, except for one
 * report per run when the rotation can't be saved.
 */
#include "core/athan/athan_playback.h"

#include "support/athan_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <string>
#include <vector>

using namespace zelvan;

namespace {

using Strings = std::vector<std::string>;
const std::string kDhuhr = "الظهر";
const std::string kFajr = "الفجر";

class AthanStart : public zelvan::test::AthanFixture {
protected:
    // The window is opened before starting, so StartAthan always finds one; soundOff defaults to
    // false.
    bool start(const std::string &prayer = kDhuhr, bool soundOff = false)
    {
        windows.openAthanWindow(prayer);
        return StartAthan(context, prayer, soundOff);
    }
};

} // namespace

TEST_F(AthanStart, RotationPlaysTheStoredMuezzinAndStoresTheNext)
{
    // Each pair is the stored number and the number stored after one start; 5 wraps round to 1.
    const std::pair<std::string, std::string> cases[]
        = {{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "5"}, {"5", "1"}};
    for (const auto &[number, next] : cases) {
        SCOPED_TRACE(number);
        store(keys::AdanNumber, number);
        store(keys::AdanRotation, "1");
        player.played.clear();
        EXPECT_TRUE(start());
        EXPECT_EQ(player.played, Strings {"Adan" + number + ".mp3"});
        EXPECT_TRUE(player.playing);
        EXPECT_EQ(stored(keys::AdanNumber), next);
        EXPECT_TRUE(tray.stopAthanEnabled);
    }
}

TEST_F(AthanStart, WithoutRotationTheNumberIsNeverWritten)
{
    // Only "1" turns rotation on: "0", empty, absent and "11" all leave the settings file byte for
    // byte as before. The file is removed first so that each case starts from just the number.
    for (const std::string rotation : {"0", "", "<missing>", "11"}) {
        SCOPED_TRACE(rotation);
        std::filesystem::remove(settingsFile());
        store(keys::AdanNumber, "3");
        if (rotation != "<missing>")
            store(keys::AdanRotation, rotation);
        const std::string before = zelvan::test::readBytes(settingsFile());
        player.played.clear();
        start();
        EXPECT_EQ(player.played, Strings {"Adan3.mp3"});
        EXPECT_EQ(zelvan::test::readBytes(settingsFile()), before);
    }
}

TEST_F(AthanStart, NumberNamingNoMuezzinPlaysTheFirstMuezzinAndWritesNothing)
{
    // Numbers that name no muezzin, including a padded "03" and the trailing text of "3 x", fall
    // back to muezzin 1 and stay as stored even with rotation on; at dawn, recording 6 still
    // plays.
    for (const std::string number : {"7", "", "03", "3 x"}) {
        SCOPED_TRACE(number);
        store(keys::AdanNumber, number);
        store(keys::AdanRotation, "1");
        player.played.clear();
        tray.stopAthanEnabled = false;
        EXPECT_TRUE(start());
        EXPECT_EQ(player.played, Strings {"Adan1.mp3"});
        EXPECT_EQ(stored(keys::AdanNumber), number);
        EXPECT_TRUE(tray.stopAthanEnabled);

        player.played.clear();
        start(kFajr);
        EXPECT_EQ(player.played, Strings {"Adan6.mp3"});
    }
}

TEST_F(AthanStart, NoSettingsFilePlaysTheFirstMuezzinAndWritesNothing)
{
    start();
    EXPECT_EQ(player.played, Strings {"Adan1.mp3"});
    // Without a settings file, starting writes none.
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
    start(kFajr);
    EXPECT_EQ(player.played, (Strings {"Adan1.mp3", "Adan6.mp3"}));
}

TEST_F(AthanStart, AtDawnOnlyTheDawnRecordingIsHeardAndRotationStillAdvances)
{
    store(keys::AdanNumber, "3");
    store(keys::AdanRotation, "1");
    start(kFajr);
    EXPECT_EQ(player.played, Strings {"Adan6.mp3"});
    EXPECT_TRUE(player.playing);
    // Rotation advances from the stored 3 to 4 although recording 6 was the one played.
    EXPECT_EQ(stored(keys::AdanNumber), "4");
    EXPECT_TRUE(windows.exists(WindowKind::Athan));
}

TEST_F(AthanStart, AtDawnWithoutAUsableDawnRecordingTheMuezzinPlays)
{
    store(keys::AdanNumber, "2");
    removeRecording(6);
    start(kFajr);
    EXPECT_EQ(player.played, Strings {"Adan2.mp3"});

    // A dawn recording of the excluded size counts as absent too.
    giveExcludedRecording(6);
    player.played.clear();
    start(kFajr);
    EXPECT_EQ(player.played, Strings {"Adan2.mp3"});
}

TEST_F(AthanStart, AnUnusableRecordingFallsBackToTheNextMuezzinWithoutAWord)
{
    const bool root = geteuid() == 0;
    // Each fault makes recording 2 unusable in a different way. Every one must fall back to
    // recording 3 with no error report and with the stop item enabled.
    const std::vector<std::pair<std::string, std::function<void()>>> faults {
        {"missing", [&] { removeRecording(2); }},
        {"of the excluded size", [&] { giveExcludedRecording(2); }},
        {"empty", [&] { giveRecording(2, 0); }},
        {"not audio", [&] { zelvan::test::writeBytes(recordingPath(2), "Cannot open file\n"); }},
        {"a folder",
            [&] {
                removeRecording(2);
                std::filesystem::create_directory(recordingPath(2));
            }},
        {"a named pipe",
            [&] {
                removeRecording(2);
                ASSERT_EQ(::mkfifo(recordingPath(2).c_str(), 0600), 0);
            }},
        {"unreadable",
            [&] { std::filesystem::permissions(recordingPath(2), std::filesystem::perms::none); }},
    };
    store(keys::AdanNumber, "2");
    for (const auto &[fault, make] : faults) {
        if (fault == "unreadable" && root)
            continue; // file permissions do not bind the superuser
        SCOPED_TRACE(fault);
        // remove_all also clears a folder left by an earlier case before a fresh recording 2 is
        // written and then spoiled.
        std::filesystem::remove_all(recordingPath(2));
        giveRecording(2);
        make();
        player.played.clear();
        EXPECT_TRUE(start());
        EXPECT_EQ(player.played, Strings {"Adan3.mp3"});
        EXPECT_TRUE(tray.stopAthanEnabled);
        EXPECT_TRUE(windows.errorReports.empty());
    }

    // One byte more than the excluded size plays.
    std::filesystem::remove_all(recordingPath(2));
    // Row 2's limit is at index 1.
    giveRecording(2, AthanRecordings[1].excludedSize + 1);
    player.played.clear();
    start();
    EXPECT_EQ(player.played, Strings {"Adan2.mp3"});
}

TEST_F(AthanStart, FallbackGoesRoundTheMuezzinsAndIsSilentOnlyWhenNoneIsUsable)
{
    // From 4, with 4 and 5 gone, the search wraps round to 1.
    store(keys::AdanNumber, "4");
    removeRecording(4);
    removeRecording(5);
    start();
    EXPECT_EQ(player.played, Strings {"Adan1.mp3"});

    // At dawn without a dawn recording: the muezzin's, else the next usable one.
    removeRecording(6);
    player.played.clear();
    start(kFajr);
    EXPECT_EQ(player.played, Strings {"Adan1.mp3"});

    // With 1 to 6 all removed nothing is usable: start still returns true, but the player is never
    // called and nothing is reported.
    for (int row = 1; row <= 3; ++row)
        removeRecording(row);
    player.calls.clear();
    EXPECT_TRUE(start(kFajr));
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(windows.errorReports.empty());
}

TEST_F(AthanStart, SoundOffPlaysNothingTakesNoFocusButEnablesStopAndRotates)
{
    store(keys::AdanNumber, "5");
    store(keys::AdanRotation, "1");
    // With sound off StartAthan returns false and touches no player, yet it enables stop and
    // rotates 5 to 1.
    EXPECT_FALSE(start(kFajr, /*soundOff=*/true));
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(tray.stopAthanEnabled);
    EXPECT_EQ(stored(keys::AdanNumber), "1");
}

TEST_F(AthanStart, OpenOrPlayFailureTriesEveryMuezzinAndClosesThePlayerQuietly)
{
    store(keys::AdanNumber, "1");
    player.failOpen = true;
    EXPECT_TRUE(start());
    // One failed try is close, setFile, open, close. Five tries, muezzins 1 to 5, make 20 calls,
    // and call 17 begins the fifth try with Adan5.
    const Strings oneTry {"close", "setFile:Adan1.mp3", "open", "close"};
    ASSERT_EQ(player.calls.size(), 5 * oneTry.size());
    EXPECT_EQ(Strings(player.calls.begin(), player.calls.begin() + 4), oneTry);
    EXPECT_EQ(player.calls[oneTry.size() * 4 + 1], "setFile:Adan5.mp3");

    player.failOpen = false;
    // A play failure closes the player straight after play, and the player is left closed.
    player.failPlay = true;
    player.calls.clear();
    start();
    EXPECT_EQ(Strings(player.calls.begin(), player.calls.begin() + 5),
        (Strings {"close", "setFile:Adan1.mp3", "open", "play", "close"}));
    EXPECT_FALSE(player.isOpen());
    EXPECT_TRUE(windows.errorReports.empty());
}

TEST_F(AthanStart, RotationThatCannotBeWrittenStillPlaysAndIsReportedOncePerRun)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    store(keys::AdanNumber, "1");
    store(keys::AdanRotation, "1");
    // The per-user folder becomes read-and-enter only, so the rotation can't be saved. Both starts
    // still play Adan1, and only one error is reported.
    std::filesystem::permissions(
        user.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_NO_THROW(start());
    EXPECT_NO_THROW(start());
    // Write access is given back before the checks, so the rest of the test and its cleanup can
    // use the folder.
    std::filesystem::permissions(user.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(player.played, (Strings {"Adan1.mp3", "Adan1.mp3"}));
    EXPECT_EQ(windows.errorReports.size(), 1U);
    EXPECT_EQ(stored(keys::AdanNumber), "1");
}

// The user's own recordings: in an installed program the program folder belongs to root, so a
// recording of the same name in the per-user folder (the settings file's folder) is played in
// its place, by the same rules of use; otherwise the packaged one plays.
TEST_F(AthanStart, TheUsersOwnRecordingTakesThePlaceOfThePackagedOne)
{
    using zelvan::test::writeBytes;
    store(keys::AdanNumber, "3");
    const std::string own = (user / "Adan3.mp3").string();
    const std::string ownDawn = (user / "adan6.MP3").string(); // names match without case
    // A recording is used only when it starts like audio: an MP3 tag, then filler.
    const auto audio = [](std::size_t size, char fill) {
        // For example, audio(5000, 'u') is "ID3" followed by 4997 'u' bytes.
        std::string bytes = "ID3";
        bytes.resize(size, fill);
        return bytes;
    };
    writeBytes(own, audio(5000, 'u'));
    writeBytes(ownDawn, audio(5000, 'd'));

    // ownSize sets the size of the own Adan3 recording in each case. expected holds full paths for
    // own recordings and bare names for packaged ones.
    const struct {
        const char *prayer;
        std::size_t ownSize; // 0: no own recording
        Strings expected;
    } cases[] = {
        {"الظهر", 5000, {own}},
        {"الفجر", 5000, {ownDawn}}, // at dawn only the dawn recording starts
        // Of the excluded size the own recording is unusable: the packaged one plays.
        {"الظهر", AthanRecordings[2].excludedSize, {"Adan3.mp3"}},
        {"الظهر", 0, {"Adan3.mp3"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.prayer) + " " + std::to_string(c.ownSize));
        // Each case starts with no own Adan3, so a size of 0 leaves it absent; the own dawn file
        // stays in place throughout.
        std::filesystem::remove(own);
        if (c.ownSize != 0)
            writeBytes(own, audio(c.ownSize, 'u'));
        player.played.clear();
        start(c.prayer);
        EXPECT_EQ(player.played, c.expected);
    }

    // With the packaged recording gone, the own one still plays; with neither, the next
    // muezzin's recording does.
    removeRecording(3);
    writeBytes(own, audio(5000, 'u'));
    player.played.clear();
    start();
    EXPECT_EQ(player.played, Strings {own});
    std::filesystem::remove(own);
    player.played.clear();
    start();
    EXPECT_EQ(player.played, Strings {"Adan4.mp3"});
}
