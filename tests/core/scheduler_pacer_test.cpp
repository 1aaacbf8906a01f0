#include "core/scheduler/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvan {
namespace {

const DateTime kBase = DateTime::fromCivil({2026, 3, 13, 12, 29, 50});

std::string withMilliseconds(DateTime t)
{
    const int ms = t.civil().millisecond;
    return t.clockText() + "." + std::to_string(1000 + ms).substr(1);
}

// The seconds a tick at `offset` seconds after the base (a fraction allowed) processes,
// as clock texts.
std::vector<std::string> tickAt(SecondPacer &pacer, double offset)
{
    std::vector<std::string> seconds;
    pacer.tick(kBase + offset * kOneSecond,
        [&](DateTime second) { seconds.push_back(withMilliseconds(second)); });
    return seconds;
}

std::vector<std::string> clockTexts(std::initializer_list<const char *> texts)
{
    return {texts.begin(), texts.end()};
}

TEST(SecondPacer, EachSecondOnceOnTimeLateAndTwiceInOneSecond)
{
    SecondPacer pacer;
    EXPECT_EQ(tickAt(pacer, 0.004), clockTexts({"12:29:50.000"}));
    EXPECT_EQ(tickAt(pacer, 1.390), clockTexts({"12:29:51.000"}));
    // A second tick inside the same second does nothing.
    EXPECT_EQ(tickAt(pacer, 1.990), clockTexts({}));
    // A tick that slipped past 12:29:52 still handles it, then 12:29:53.
    EXPECT_EQ(tickAt(pacer, 3.020), clockTexts({"12:29:52.000", "12:29:53.000"}));
    // A tick a hair before a whole second counts as that second, as its clock text does.
    EXPECT_EQ(tickAt(pacer, 3.9996), clockTexts({"12:29:54.000"}));
    EXPECT_EQ(tickAt(pacer, 4.2), clockTexts({}));
}

TEST(SecondPacer, CatchesUpFiveMissedSecondsButNotMore)
{
    SecondPacer pacer;
    tickAt(pacer, 0);
    // Five missed seconds (51..55) and the current one.
    EXPECT_EQ(tickAt(pacer, 6.1),
        clockTexts({"12:29:51.000", "12:29:52.000", "12:29:53.000", "12:29:54.000", "12:29:55.000",
            "12:29:56.000"}));
    // Six missed seconds: the computer slept; only the current second.
    EXPECT_EQ(tickAt(pacer, 13.1), clockTexts({"12:30:03.000"}));
    // Two hours later: only the current second.
    EXPECT_EQ(tickAt(pacer, 7200.5), clockTexts({"14:29:50.000"}));
    EXPECT_EQ(tickAt(pacer, 7201.5), clockTexts({"14:29:51.000"}));
}

TEST(SecondPacer, ClockSteppedBackUpToAMinuteWaitsUntilItPassesTheLastSecond)
{
    // A time-synchronisation step of two seconds: 12:29:59 and 12:30:00 are not processed twice
    // (an athan at 12:30:00 would sound twice).
    SecondPacer pacer;
    tickAt(pacer, 10);
    EXPECT_EQ(tickAt(pacer, 8.1), clockTexts({}));
    EXPECT_EQ(tickAt(pacer, 9.1), clockTexts({}));
    EXPECT_EQ(tickAt(pacer, 10.1), clockTexts({}));
    EXPECT_EQ(tickAt(pacer, 11.1), clockTexts({"12:30:01.000"}));

    // A full minute back still waits; the tick after it goes on as usual.
    EXPECT_EQ(tickAt(pacer, -48.9), clockTexts({}));
    EXPECT_EQ(tickAt(pacer, 12.1), clockTexts({"12:30:02.000"}));
}

TEST(SecondPacer, ClockSetBackMoreThanAMinuteStartsFromTheNewSecond)
{
    SecondPacer pacer;
    tickAt(pacer, 70);
    EXPECT_EQ(tickAt(pacer, 8.5), clockTexts({"12:29:58.000"}));
    EXPECT_EQ(tickAt(pacer, 9.5), clockTexts({"12:29:59.000"}));
    // Set back by an hour and forward again within the catch-up limit.
    EXPECT_EQ(tickAt(pacer, -3600), clockTexts({"11:29:50.000"}));
    EXPECT_EQ(tickAt(pacer, -3598), clockTexts({"11:29:51.000", "11:29:52.000"}));
}

TEST(SecondPacer, ASecondWhoseProcessingFailsIsNotRepeated)
{
    SecondPacer pacer;
    tickAt(pacer, 0);
    std::vector<std::string> seconds;
    auto failAt52 = [&](DateTime second) {
        seconds.push_back(second.clockText());
        if (second.clockText() == "12:29:52")
            throw std::runtime_error("row unreadable");
    };
    EXPECT_THROW(pacer.tick(kBase + 3.2 * kOneSecond, failAt52), std::runtime_error);
    pacer.tick(kBase + 3.5 * kOneSecond, failAt52);
    pacer.tick(kBase + 4.1 * kOneSecond, failAt52);
    EXPECT_EQ(seconds, clockTexts({"12:29:51", "12:29:52", "12:29:53", "12:29:54"}));
}

} // namespace
} // namespace zelvan
