#include "core/athan/athan_playback.h"

#include "support/athan_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

using namespace zelvan;

namespace {

using Strings = std::vector<std::string>;
const std::string kDhuhr = "الظهر";
const std::string kFajr = "الفجر";

class AthanStart : public zelvan::test::AthanFixture {
protected:
    bool start(const std::string &prayer = kDhuhr, bool soundOff = false)
    {
        windows.openAthanWindow(prayer);
        return StartAthan(context, prayer, soundOff);
    }
};

} // namespace

TEST_F(AthanStart, RotationPlaysTheStoredMuezzinAndStoresTheNext)
{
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

TEST_F(AthanStart, NumberNamingNoMuezzinPlaysNothingAndWritesNothingButDawnStillPlays)
{
    for (const std::string number : {"7", "", "03", "3 x"}) {
        SCOPED_TRACE(number);
        store(keys::AdanNumber, number);
        store(keys::AdanRotation, "1");
        player.played.clear();
        tray.stopAthanEnabled = false;
        EXPECT_TRUE(start());
        EXPECT_TRUE(player.played.empty());
        EXPECT_EQ(stored(keys::AdanNumber), number);
        EXPECT_TRUE(tray.stopAthanEnabled);

        start(kFajr);
        EXPECT_EQ(player.played, Strings {"Adan6.mp3"});
    }
}

TEST_F(AthanStart, NoSettingsFileMeansOnlyTheDawnRecordingCanPlay)
{
    start();
    EXPECT_TRUE(player.played.empty());
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
    start(kFajr);
    EXPECT_EQ(player.played, Strings {"Adan6.mp3"});
}

TEST_F(AthanStart, AtDawnOnlyTheDawnRecordingIsHeardAndRotationStillAdvances)
{
    store(keys::AdanNumber, "3");
    store(keys::AdanRotation, "1");
    start(kFajr);
    // The muezzin's recording started and was closed at once by the dawn recording.
    EXPECT_EQ(player.played, (Strings {"Adan3.mp3", "Adan6.mp3"}));
    EXPECT_EQ(player.file, "Adan6.mp3");
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(stored(keys::AdanNumber), "4");
    // Replacing the muezzin's recording did not release the window.
    EXPECT_TRUE(windows.exists(WindowKind::Athan));
}

TEST_F(AthanStart, AtDawnWithoutAUsableDawnRecordingTheMuezzinPlays)
{
    store(keys::AdanNumber, "2");
    removeRecording(6);
    start(kFajr);
    EXPECT_EQ(player.played, Strings {"Adan2.mp3"});

    giveExcludedRecording(6);
    player.played.clear();
    start(kFajr);
    EXPECT_EQ(player.played, Strings {"Adan2.mp3"});
}

TEST_F(AthanStart, RecordingOfTheExcludedSizeOrMissingIsSilentlySkipped)
{
    store(keys::AdanNumber, "2");
    giveExcludedRecording(2);
    EXPECT_TRUE(start());
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(tray.stopAthanEnabled);
    EXPECT_TRUE(windows.exists(WindowKind::Athan));

    removeRecording(2);
    EXPECT_TRUE(start());
    EXPECT_TRUE(player.calls.empty());

    // One byte more than the excluded size plays.
    giveRecording(2, AthanRecordings[1].excludedSize + 1);
    start();
    EXPECT_EQ(player.played, Strings {"Adan2.mp3"});
}

TEST_F(AthanStart, SoundOffPlaysNothingTakesNoFocusButEnablesStopAndRotates)
{
    store(keys::AdanNumber, "5");
    store(keys::AdanRotation, "1");
    EXPECT_FALSE(start(kFajr, /*soundOff=*/true));
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(tray.stopAthanEnabled);
    EXPECT_EQ(stored(keys::AdanNumber), "1");
}

TEST_F(AthanStart, OpenOrPlayFailureClosesThePlayerQuietly)
{
    store(keys::AdanNumber, "1");
    player.failOpen = true;
    EXPECT_TRUE(start());
    EXPECT_EQ(player.calls, (Strings {"close", "setFile:Adan1.mp3", "open", "close"}));

    player.failOpen = false;
    player.failPlay = true;
    player.calls.clear();
    start();
    EXPECT_EQ(player.calls, (Strings {"close", "setFile:Adan1.mp3", "open", "play", "close"}));
    EXPECT_FALSE(player.isOpen());
}

TEST_F(AthanStart, RecordingThatCannotBeOpenedForItsSizeIsAnError)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    store(keys::AdanNumber, "1");
    std::filesystem::permissions(program / "Adan1.mp3", std::filesystem::perms::none);
    EXPECT_THROW(start(), std::runtime_error);
    EXPECT_TRUE(tray.stopAthanEnabled);
    EXPECT_TRUE(player.calls.empty());
}

TEST_F(AthanStart, RotationThatCannotBeWrittenIsAnErrorBeforeAnythingPlays)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    store(keys::AdanNumber, "1");
    store(keys::AdanRotation, "1");
    std::filesystem::permissions(
        user.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(start(), SettingsWriteError);
    std::filesystem::permissions(user.path(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(player.calls.empty());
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
    writeBytes(own, std::string(5000, 'u'));
    writeBytes(ownDawn, std::string(5000, 'd'));

    const struct {
        const char *prayer;
        std::size_t ownSize; // 0: no own recording
        Strings expected;
    } cases[] = {
        {"الظهر", 5000, {own}},
        {"الفجر", 5000, {own, ownDawn}},
        // Of the excluded size the own recording is unusable: the packaged one plays.
        {"الظهر", AthanRecordings[2].excludedSize, {"Adan3.mp3"}},
        {"الظهر", 0, {"Adan3.mp3"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.prayer) + " " + std::to_string(c.ownSize));
        std::filesystem::remove(own);
        if (c.ownSize != 0)
            writeBytes(own, std::string(c.ownSize, 'u'));
        player.played.clear();
        start(c.prayer);
        EXPECT_EQ(player.played, c.expected);
    }

    // With the packaged recording gone, the own one still plays; with neither, nothing.
    removeRecording(3);
    writeBytes(own, std::string(5000, 'u'));
    player.played.clear();
    start();
    EXPECT_EQ(player.played, Strings {own});
    std::filesystem::remove(own);
    player.played.clear();
    start();
    EXPECT_TRUE(player.played.empty());
}
