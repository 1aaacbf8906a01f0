// The city map's logic over a real store and settings file: which city a saved name marks,
// the saved name cut to 12 characters, and what confirming a city changes in the program.
#include "core/calendar/clock_display.h"
#include "core/timetable/city_choice.h"
#include "program_fakes.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <vector>

namespace zelvan::test {
namespace {

TEST(CityMarkedBy, EveryCatalogueNameAndTheVariantOfBenghazi)
{
    for (const CityEntry &city : CityCatalogue::entries())
        EXPECT_EQ(CityMarkedBy(city.name), &city) << city.table;
    EXPECT_EQ(CityMarkedBy("بنغازى"), &CityCatalogue::defaultCity()) << "alef maqsura";

    for (const char *other : {"", "Tripoli", "طرابلس ", " سبها", "بنغاز", "بني وليد2"})
        EXPECT_EQ(CityMarkedBy(other), nullptr) << other;
}

// A Tuesday morning in March, between Fajr and Dhuhr.
const DateTime kMorning = DateTime::fromCivil({2026, 3, 10, 9, 15, 0, 0});

class CityChoiceTest : public ::testing::Test, protected ProgramFakes {
protected:
    CityChoiceTest()
        : ProgramFakes(kMorning)
    {
    }
    std::unique_ptr<Program> start()
    {
        auto program = makeProgram();
        program->RunShowSequence();
        return program;
    }
    std::vector<std::string> shownTimes() const
    {
        return {std::begin(view.times.times), std::end(view.times.times)};
    }
    // A city's six stored (unshifted) times for the morning's date, read on their own.
    TodayTimes storedTimes(const std::string &city)
    {
        PrayerStore reader(folders.programDir, folders.userDir, folders.windows);
        reader.SelectCity(city);
        return reader.LoadDayRow(kMorning);
    }
};

TEST_F(CityChoiceTest, SavedNameIsCutToTwelveCharactersAndMissingIsEmpty)
{
    std::filesystem::create_directories(folders.userDir);
    const auto file = settingsFilePath(folders.userDir);
    EXPECT_EQ(SavedCityName(file), "");
    store(keys::CityName, "مدينة طرابلس الغرب");
    EXPECT_EQ(SavedCityName(file), "مدينة طرابلس");
    store(keys::CityName, "سبها");
    EXPECT_EQ(SavedCityName(file), "سبها");
}

// Summer time on, 10 March outside 14 April .. 10 November: both clock modes show Sebha's
// stored times one hour earlier.
TEST_F(CityChoiceTest, ConfirmingSebhaOutsideTheSummerWindowInBothClockModes)
{
    store(keys::SummerSumOn, "1");
    store(keys::SummerStartMonth, "4");
    const TodayTimes sebha = storedTimes("سبها");
    const std::array<DateTime, 6> shown {
        sebha.Fajer, sebha.Sherook, sebha.Dahor, sebha.Aser, sebha.Makrib, sebha.Esha};
    constexpr double kHour = 1.0 / 24;

    for (const char *caption : {"24", "12"}) {
        SCOPED_TRACE(caption);
        store(keys::HoursHr, caption);
        store(keys::CityName, "طرابلس");
        auto program = start();
        const bool twelveHour = program->state().clockMode == ClockMode::TwelveHour;
        EXPECT_EQ(twelveHour, std::string(caption) == "24");
        view.remainingCaption.clear();

        ConfirmCityChoice(*program, "سبها");

        EXPECT_EQ(program->CurrentTableName(), "Sabha");
        EXPECT_EQ(program->state().today.Dahor, sebha.Dahor - kHour);
        EXPECT_EQ(program->state().today.Esha, sebha.Esha - kHour);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const DateTime earlier = shown[i] - kHour;
            EXPECT_EQ(view.times.times[i],
                twelveHour ? FormatTime12(earlier) : FormatTime24(earlier, i == 0 ? 1 : 2))
                << i;
        }
        EXPECT_EQ(view.city, "سبها");
        EXPECT_EQ(stored(keys::CityName), "سبها");
        EXPECT_EQ(view.remainingCaption, "بقي على أذان الظهر") << "the indicator is refreshed";
        EXPECT_EQ(tray.toolTips.back(), program->IndicatorSummary());
    }
}

TEST_F(CityChoiceTest, ConfirmingTheCurrentCityReloadsAndRewritesIt)
{
    store(keys::CityName, "طرابلس");
    auto program = start();
    const std::vector<std::string> before = shownTimes();
    const int updates = view.dayTimeUpdates;
    view.city.clear();
    store(keys::CityName, "درنة"); // changed behind the program's back

    ConfirmCityChoice(*program, "طرابلس");

    EXPECT_EQ(program->CurrentTableName(), "Tripoli");
    EXPECT_EQ(view.dayTimeUpdates, updates + 1);
    EXPECT_EQ(shownTimes(), before);
    EXPECT_EQ(view.city, "طرابلس");
    EXPECT_EQ(stored(keys::CityName), "طرابلس");
}

// A name outside the catalogue (the Benghazi variant among them) leaves the store on its table,
// reloads today's times from it, and is shown and stored unchanged.
TEST_F(CityChoiceTest, UnmatchedNameKeepsTheTableAndIsWrittenBackUnchanged)
{
    store(keys::CityName, "طرابلس");
    auto program = start();
    const TodayTimes tripoli = storedTimes("طرابلس");
    for (const char *name : {"بنغازى", "Springfield"}) {
        SCOPED_TRACE(name);
        ConfirmCityChoice(*program, name);
        EXPECT_EQ(program->CurrentTableName(), "Tripoli");
        EXPECT_EQ(program->state().today.Dahor, tripoli.Dahor);
        EXPECT_EQ(view.city, name);
        EXPECT_EQ(stored(keys::CityName), name);
    }
}

// When the new city's row cannot be read, the program keeps showing the previous city, and the
// store stays on that city's table, so that the next change of date does not bring the other
// city's times under the previous name.
TEST_F(CityChoiceTest, UnreadableRowKeepsThePreviousCityEverywhere)
{
    store(keys::CityName, "طرابلس");
    auto program = start();
    const std::vector<std::string> before = shownTimes();
    for (const auto &file : {folders.working(), folders.packaged()})
        alter(file, "DELETE FROM Sabha");

    EXPECT_ANY_THROW(ConfirmCityChoice(*program, "سبها"));

    EXPECT_EQ(program->CurrentTableName(), "Tripoli");
    EXPECT_EQ(view.city, "طرابلس");
    EXPECT_EQ(shownTimes(), before);
    EXPECT_EQ(stored(keys::CityName), "طرابلس");
}

} // namespace
} // namespace zelvan::test
