/*
 * Checks Program's NextDua: which sound plays with each entry, when no sound plays, and the pinned
 * flag. The fixture fixes the clock at 9:00, copies the two delivered sounds into the fake program
 * folder and makes the user folder. storeNumber writes the entry number into the settings file,
 * and NextDua returns that entry. The secondary player records what played, and the athan player
 * must stay silent.
 */
#include "program_fakes.h"

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

class ProgramDuaTest : public ::testing::Test, protected ProgramFakes {
protected:
    ProgramDuaTest()
        : ProgramFakes(DateTime::fromCivil({2026, 3, 10, 9, 0, 0, 0}))
    {
        // The delivered files themselves, since a sound plays only at its delivered size.
        for (const char *sound : {"Bird.mp3", "Water.mp3"})
            std::filesystem::copy_file(
                std::filesystem::path(ZELVAN_PROGRAM_DIR) / sound, folders.programDir / sound);
        std::filesystem::create_directories(folders.userDir);
    }
    void storeNumber(const std::string &text) { store(keys::PrayNumber, text); }

    // Member initializers run before the constructor body, so this program is constructed before
    // the sounds are copied and the user folder is made.
    Program program {ports(), paths()};
};

TEST_F(ProgramDuaTest, MorningEntriesComeWithBirdsAndTheOthersWithWater)
{
    // 167 is a morning-evening entry and 3 a Quran entry.
    storeNumber("167");
    EXPECT_EQ(program.NextDua().category, DuaCategory::MorningEvening);
    storeNumber("3");
    EXPECT_EQ(program.NextDua().category, DuaCategory::Quran);
    storeNumber("200"); // no entry: the sunnah title, and water
    EXPECT_TRUE(program.NextDua().text.empty());
    // One sound per call: Bird for the morning entry and Water for the other two, the empty entry
    // included.
    EXPECT_EQ(
        secondaryPlayer.played, (std::vector<std::string> {"Bird.mp3", "Water.mp3", "Water.mp3"}));
    EXPECT_TRUE(athanPlayer.played.empty());
}

TEST_F(ProgramDuaTest, SilentPopUpsAndResizedSoundsPlayNothing)
{
    // Snd set to 1 silences the pop-up: entry 3 plays nothing.
    program.liveSettings().Snd = 1;
    storeNumber("3");
    EXPECT_EQ(program.NextDua().number, 3);
    program.liveSettings().Snd = 0;
    // Water.mp3 changes size, so entries that use it play nothing from here on, while Bird.mp3
    // still plays.
    writeBytes(folders.programDir / "Water.mp3", "not the delivered sound");
    EXPECT_EQ(program.NextDua().number, 4); // the number advanced; 4 is a morning entry
    storeNumber("5");
    EXPECT_EQ(program.NextDua().number, 5);
    // Only entry 4's Bird remains: entry 3 was silenced and entry 5's Water had the wrong size.
    EXPECT_EQ(secondaryPlayer.played, (std::vector<std::string> {"Bird.mp3"}));
}

TEST_F(ProgramDuaTest, PinToggleAndUnpinChangeTheProgramsFlag)
{
    // ToggleDuaPinned returns the new state.
    EXPECT_TRUE(program.ToggleDuaPinned());
    EXPECT_TRUE(program.state().duaPinned);
    EXPECT_FALSE(program.ToggleDuaPinned());
    // Pins again so UnpinDua is seen clearing a set flag.
    program.ToggleDuaPinned();
    program.UnpinDua();
    EXPECT_FALSE(program.state().duaPinned);
}

} // namespace
} // namespace zelvan::test
