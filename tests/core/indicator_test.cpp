/*
 * Checks that ComputeIndicator picks the prayer interval around a given moment and fills
 * ProgramState with the captions, the next prayer's name and the worded remaining and elapsed
 * durations, and that IndicatorSummary joins the two lines. Each test builds a state with fixed
 * prayer times through StateWith, runs ComputeIndicator once or twice, and reads the fields it
 * wrote.
 */
#include "core/scheduler/indicator.h"

#include <gtest/gtest.h>

using namespace zelvan;

namespace {

DateTime At(int hour, int minute, int second = 0, int ms = 0)
{
    // A date part, as the clock gives it: only the time of day may count.
    return DateTime::fromDate(2026, 3, 10) + DateTime::fromTime(hour, minute, second, ms).value();
}

// Only Fajr varies between cases, so the cases after Isha can move the next-day target. Sunrise is
// set but no case expects it as the last or next prayer: at 12:25:30 the last one is still Fajr.
ProgramState StateWith(int fajrHour, int fajrMinute)
{
    ProgramState state;
    state.today.Fajer = DateTime::fromTime(fajrHour, fajrMinute);
    state.today.Sherook = DateTime::fromTime(6, 5);
    state.today.Dahor = DateTime::fromTime(12, 30);
    state.today.Aser = DateTime::fromTime(15, 45);
    state.today.Makrib = DateTime::fromTime(18, 20);
    state.today.Esha = DateTime::fromTime(19, 45);
    return state;
}

// Every non-empty wording line is framed by one letter and 17 spaces on each side, so the padding
// is fixed rather than fitted to the text's length.
const std::string kLeft = "و" + std::string(17, ' ');
const std::string kRight = std::string(17, ' ') + "و";

} // namespace

// The remaining count is the whole minutes left plus one, while the elapsed count is the whole
// minutes passed. For example, 16:00 to Maghrib at 18:20 reads 2 hours and 21 minutes, and
// 12:25:30 reads 5 minutes left. A moment exactly on Dhuhr still counts as before it, with one
// minute left.
TEST(Indicator, PicksTheIntervalAndWordsBothDurations)
{
    struct Case {
        const char *what;
        int fajrHour, fajrMinute;
        DateTime now;
        const char *next, *last;
        const char *remaining, *elapsed;
    } cases[] = {
        {"exactly at Dhuhr: still before it", 4, 30, At(12, 30), "الظهر", "الفجر", "دقيقة ",
            "8 ساعات "},
        {"a moment after Dhuhr", 4, 30, At(12, 30, 0, 1), "العصر", "الظهر", "3 ساعات  و 15 دقيقة ",
            ""},
        {"begun minutes left, whole minutes passed", 4, 30, At(12, 25, 30), "الظهر", "الفجر",
            "5 دقائق ", "7 ساعات  و 55 دقيقة "},
        {"between Asr and Maghrib", 4, 30, At(16, 0), "المغرب", "العصر", "ساعتان  و 21 دقيقة ",
            "15 دقيقة "},
        {"between Maghrib and Isha", 4, 30, At(19, 0), "العشاء", "المغرب", "46 دقيقة ",
            "40 دقيقة "},
        {"after Isha", 4, 40, At(23, 0), "الفجر", "العشاء", "5 ساعات  و 41 دقيقة ",
            "3 ساعات  و 15 دقيقة "},
        {"after midnight", 4, 40, At(1, 0), "الفجر", "العشاء", "3 ساعات  و 41 دقيقة ",
            "5 ساعات  و 15 دقيقة "},
        {"exactly at midnight", 4, 40, DateTime::fromDate(2026, 3, 11), "الفجر", "العشاء",
            "4 ساعات  و 41 دقيقة ", "4 ساعات  و 15 دقيقة "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state = StateWith(c.fajrHour, c.fajrMinute);
        ComputeIndicator(state, c.now);
        EXPECT_EQ(state.remainingCaption, std::string("بقي على أذان ") + c.next);
        EXPECT_EQ(state.nextPrayerName, std::string(" ") + c.next + " ");
        EXPECT_EQ(state.elapsedCaption, std::string("مضى على أذان ") + c.last);
        EXPECT_EQ(state.wordings.remaining(), c.remaining);
        EXPECT_EQ(state.wordings.elapsed(), c.elapsed);
        EXPECT_EQ(state.remainingWording, kLeft + c.remaining + kRight);
        // A moment after an athan nothing has elapsed: the line is empty, without its frames.
        EXPECT_EQ(state.elapsedWording, *c.elapsed ? kLeft + c.elapsed + kRight : "");
    }
}

TEST(Indicator, SummaryFramesBothLinesWithCarriageReturnsAndBlanks)
{
    ProgramState state = StateWith(4, 30);
    // The summary puts the elapsed line first, then the remaining line. Each is led by a carriage
    // return and two spaces and closed by a doubled carriage return.
    ComputeIndicator(state, At(12, 25, 30));
    EXPECT_EQ(IndicatorSummary(state),
        "\r  مضى على أذان الفجر 7 ساعات  و 55 دقيقة \r\r  بقي على أذان الظهر 5 دقائق   \r\r");
}

TEST(Indicator, EachRunOverwritesTheLastOutputs)
{
    ProgramState state = StateWith(4, 30);
    ComputeIndicator(state, At(23, 0));
    // The second run at 12:25:30 must replace every value that the 23:00 run left behind.
    ComputeIndicator(state, At(12, 25, 30));
    EXPECT_EQ(state.nextPrayerName, " الظهر ");
    EXPECT_EQ(state.wordings.remaining(), "5 دقائق ");
}
