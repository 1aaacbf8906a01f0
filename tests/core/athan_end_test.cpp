/*
 * Tests what happens when the athan sound ends or is stopped: whether the athan window is taken
 * down and whether the tray's stop item is enabled. Each test starts from an athan already playing
 * for one prayer with muezzin 1, set up the way the scheduler does it.
 */
#include "core/athan/athan_playback.h"

#include "support/athan_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace zelvan;

namespace {

using Strings = std::vector<std::string>;
using Kinds = std::vector<WindowKind>;

/// An athan playing in its open window, as the scheduler leaves it.
class AthanEnd : public zelvan::test::AthanFixture {
protected:
    void SetUp() override
    {
        store(keys::AdanNumber, "1");
        openAthan("الظهر");
    }
    void openAthan(const std::string &prayer)
    {
        // As the scheduler does, any athan window still open is taken down before the next
        // prayer's window opens and its sound starts.
        windows.takeDown(WindowKind::Athan);
        windows.openAthanWindow(prayer);
        StartAthan(context, prayer, false);
    }
};

} // namespace

TEST_F(AthanEnd, RecordingThatPlaysToItsEndReleasesTheWindow)
{
    tray.stopAthanEnabled = false;
    // A recording that plays to its end takes the window down and enables the stop item again.
    player.finish(true);
    EXPECT_EQ(windows.takenDown, Kinds {WindowKind::Athan});
    EXPECT_TRUE(tray.stopAthanEnabled);
    // The finished recording stays open.
    EXPECT_TRUE(player.isOpen());
}

TEST_F(AthanEnd, ClosingTheWindowLetsTheSoundPlayOnAndItsEndFindsNoWindow)
{
    // Removing the window from the open set is how the user closing it shows here; the end handler
    // then has nothing to take down and leaves the stop item as it was.
    windows.open.erase(WindowKind::Athan); // OK or Enter
    EXPECT_TRUE(player.playing);
    tray.stopAthanEnabled = false;
    player.finish(true);
    EXPECT_TRUE(windows.takenDown.empty());
    EXPECT_FALSE(tray.stopAthanEnabled);
}

TEST_F(AthanEnd, StopItemStopsTheSoundKeepsTheWindowAndDisablesItself)
{
    StopAthanFromTray(player, tray);
    EXPECT_FALSE(player.playing);
    EXPECT_TRUE(player.isOpen());
    EXPECT_TRUE(windows.exists(WindowKind::Athan));
    EXPECT_FALSE(tray.stopAthanEnabled);
    EXPECT_EQ(player.calls.back(), "stop");
}

TEST_F(AthanEnd, StopItemWithNothingOpenDoesNothing)
{
    // With the player closed, stopping makes no player call and leaves the item enabled.
    player.close();
    player.calls.clear();
    StopAthanFromTray(player, tray);
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(tray.stopAthanEnabled);
}

TEST_F(AthanEnd, NextPrayerReplacesTheSoundAndKeepsTheNewWindow)
{
    store(keys::AdanNumber, "4");
    openAthan("العصر");
    EXPECT_EQ(player.played, (Strings {"Adan1.mp3", "Adan4.mp3"}));
    EXPECT_TRUE(windows.exists(WindowKind::Athan));
    EXPECT_EQ(windows.takenDown, Kinds {WindowKind::Athan}); // only by the scheduler

    player.finish(true);
    // The new sound's end adds a second entry, this one from the end handler.
    EXPECT_EQ(windows.takenDown, (Kinds {WindowKind::Athan, WindowKind::Athan}));
}

TEST_F(AthanEnd, EndOfAnyOtherSoundOnThePlayerAlsoReleasesTheWindow)
{
    // A reminder recording that replaced the athan and played to its end.
    PlayAthanRecording(player, "After_A.mp3", athanEndHandler(windows, tray));
    EXPECT_TRUE(windows.exists(WindowKind::Athan));
    player.finish(true);
    EXPECT_FALSE(windows.exists(WindowKind::Athan));
}

TEST(AthanRecordings, EveryShippedRecordingIsUsable)
{
    const std::filesystem::path folder = ZELVAN_PROGRAM_DIR;
    int present = 0;
    // Rows 1 to 6 index AthanRecordings from zero. A recording absent from the folder is skipped,
    // and the whole test is skipped only when none is there.
    for (int row = 1; row <= 6; ++row) {
        const std::string name(AthanRecordings[row - 1].name);
        if (!std::filesystem::exists(folder / name))
            continue;
        ++present;
        EXPECT_TRUE(AthanRecordingUsable(row, folder)) << name;
    }
    if (present == 0)
        GTEST_SKIP() << "no recordings in the program folder";
}
