/*
 * Tests the muezzin choice dialog against a fixture that supplies a settings store, a fake player,
 * windows and a tray. OnShown reads the stored muezzin number and rotation flag and ends an athan
 * that is playing. Select and TogglePreview drive a preview through the player, and the button's
 * stop state is tracked apart from whether anything plays. Ok is the only step that writes the
 * settings file.
 */
#include "core/athan/muezzin_choice.h"

#include "support/athan_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelvan;

namespace {

using Strings = std::vector<std::string>;

class MuezzinChooser : public zelvan::test::AthanFixture {
protected:
    // Built from the fixture's context, which the base class has already constructed before this
    // member is initialised.
    MuezzinChoice choice {context};
};

} // namespace

TEST_F(MuezzinChooser, OpensOnTheStoredChoiceAndEndsAPlayingAthan)
{
    store(keys::AdanNumber, "3");
    store(keys::AdanRotation, "1");
    // The recording is started with an end handler bound to the windows and tray. After OnShown
    // the player is closed, but the athan window stays open.
    PlayAthanRecording(player, "Adan1.mp3", athanEndHandler(windows, tray));
    windows.openAthanWindow("العصر");

    choice.OnShown();
    EXPECT_EQ(choice.checkedMuezzin(), 3);
    EXPECT_TRUE(choice.rotation());
    EXPECT_FALSE(choice.previewStopState());
    EXPECT_FALSE(player.isOpen());
    EXPECT_TRUE(windows.exists(WindowKind::Athan));
}

TEST_F(MuezzinChooser, StoredNumberNamingNoMuezzinChecksNothingAndIsWrittenBack)
{
    store(keys::AdanNumber, "9");
    store(keys::AdanRotation, "0");
    // Unlike the first test, the recording started here is still playing after OnShown.
    PlayAthanRecording(player, "Adan1.mp3", {});
    choice.OnShown();
    EXPECT_EQ(choice.checkedMuezzin(), 0);
    EXPECT_FALSE(choice.rotation());
    EXPECT_TRUE(player.playing);

    // Ok writes back the stored texts unchanged, even though no muezzin is checked.
    choice.Ok();
    EXPECT_EQ(stored(keys::AdanNumber), "9");
    EXPECT_EQ(stored(keys::AdanRotation), "0");
}

TEST_F(MuezzinChooser, UnreadableOrMissingSettingsGiveAnEmptyChoice)
{
    // With no keys in the file, Ok writes an empty number and a rotation of "0".
    choice.OnShown();
    EXPECT_EQ(choice.selectedNumber(), "");
    EXPECT_FALSE(choice.rotation());
    choice.Ok();
    EXPECT_EQ(stored(keys::AdanNumber), "");
    EXPECT_EQ(stored(keys::AdanRotation), "0");
}

TEST_F(MuezzinChooser, LongStoredNumberIsCutToFiveCharacters)
{
    // The cut counts characters, not bytes: the multi-byte Arabic text keeps its first five
    // letters.
    store(keys::AdanNumber, "المؤذن الأول");
    choice.OnShown();
    EXPECT_EQ(choice.selectedNumber(), "المؤذ");
}

TEST_F(MuezzinChooser, PreviewPlaysTheChosenMuezzinAndASecondClickStopsIt)
{
    choice.OnShown();
    choice.Select(2);
    choice.TogglePreview();
    EXPECT_EQ(player.played, Strings {"Adan2.mp3"});
    EXPECT_TRUE(player.playing);
    EXPECT_TRUE(choice.previewStopState());

    // The second click stops playback without starting anything new, so only one recording was
    // played.
    choice.TogglePreview();
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(choice.previewStopState());
    EXPECT_EQ(player.played.size(), 1u);
}

TEST_F(MuezzinChooser, ChoosingAnotherMuezzinEndsThePreview)
{
    choice.Select(2);
    choice.TogglePreview();
    // Selecting another muezzin stops the preview, and the next click plays the newly selected
    // recording.
    choice.Select(4);
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(choice.previewStopState());
    choice.TogglePreview();
    EXPECT_EQ(player.played, (Strings {"Adan2.mp3", "Adan4.mp3"}));
}

TEST_F(MuezzinChooser, PreviewOfAMissingOrExcludedRecordingOnlyTurnsTheButton)
{
    // Both a recording that has been removed and one that has been excluded are checked. The calls
    // are cleared each time, so only the second pass's calls are counted.
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing);
        if (missing)
            removeRecording(5);
        else
            giveExcludedRecording(5);
        player.calls.clear();
        choice.Select(5);
        choice.TogglePreview();
        EXPECT_TRUE(choice.previewStopState());
        choice.TogglePreview();
        EXPECT_FALSE(choice.previewStopState());
        EXPECT_EQ(player.calls, Strings {"close"}); // by the selection only
    }
}

TEST_F(MuezzinChooser, PreviewThatCannotOpenClosesThePlayer)
{
    // Even when the open fails, the button turns to its stop state, and the player is closed.
    player.failOpen = true;
    choice.Select(1);
    choice.TogglePreview();
    EXPECT_TRUE(choice.previewStopState());
    EXPECT_EQ(player.calls.back(), "close");
    EXPECT_TRUE(player.played.empty());
}

TEST_F(MuezzinChooser, PreviewThatPlaysToItsEndLeavesTheButtonInItsStopState)
{
    choice.Select(1);
    choice.TogglePreview();
    // Playback ending on its own does not reset the button, so the next click only turns it back.
    player.finish(true);
    EXPECT_TRUE(choice.previewStopState());
    choice.TogglePreview();
    EXPECT_FALSE(choice.previewStopState());
    EXPECT_FALSE(player.playing);
}

TEST_F(MuezzinChooser, OkWhilePreviewingWritesTheChoiceDisablesStopAndPlaysOn)
{
    store(keys::AdanNumber, "1");
    store(keys::AdanRotation, "0");
    tray.stopAthanEnabled = true;
    choice.OnShown();
    choice.Select(2);
    choice.toggleRotation();
    choice.TogglePreview();

    // Ok keeps the preview playing, writes the newly chosen number and the toggled rotation, and
    // turns off the tray's stop-athan entry.
    choice.Ok();
    EXPECT_EQ(stored(keys::AdanNumber), "2");
    EXPECT_EQ(stored(keys::AdanRotation), "1");
    EXPECT_FALSE(tray.stopAthanEnabled);
    EXPECT_TRUE(player.playing);
}

TEST_F(MuezzinChooser, ClosingWithoutOkWritesNothing)
{
    store(keys::AdanNumber, "1");
    const std::string before = zelvan::test::readBytes(settingsFile());
    choice.OnShown();
    choice.Select(3);
    choice.toggleRotation();
    // The file is compared byte for byte, so even a rewrite with the same values would fail the
    // test.
    EXPECT_EQ(zelvan::test::readBytes(settingsFile()), before);
}

TEST_F(MuezzinChooser, PreviewPlaysTheUsersOwnRecording)
{
    // A recording with the same name in the user folder is played in place of the built-in one.
    const std::string own = (user / "Adan4.mp3").string();
    std::string bytes = "ID3"; // an MP3 tag in front: it looks like audio
    // The recording is padded to 5000 bytes, which is assumed to be large enough to pass as audio.
    bytes.resize(5000, 'u');
    zelvan::test::writeBytes(own, bytes);
    choice.OnShown();
    choice.Select(4);
    choice.TogglePreview();
    EXPECT_EQ(player.played, Strings {own});
}
