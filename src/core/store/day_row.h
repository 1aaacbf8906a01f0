#pragma once

#include "core/calendar/date_time.h"

#include <string>

namespace zelvan {

/// One calendar day's row of a city table. The eight times are times of day
/// (whole-day part 0) on the tables' single clock, before any summer-time shift.
struct DayRow {
    int Selectt = 0; // month, 1..12
    std::string Dsrch; // day key "dd/mm"
    DateTime Day1; // the row's date in the year 2000
    DateTime Emsak; // imsak
    DateTime Fajer; // dawn prayer
    DateTime Sherook; // sunrise
    DateTime Dahor; // noon prayer
    DateTime Aser; // afternoon prayer
    DateTime Keroob; // sunset
    DateTime Makrib; // sunset prayer
    DateTime Esha; // night prayer
};

/// Today's six times as the program uses them (after the caller's summer-time shift).
struct TodayTimes {
    DateTime Sherook;
    DateTime Fajer;
    DateTime Dahor;
    DateTime Aser;
    DateTime Makrib;
    DateTime Esha;

    friend bool operator==(const TodayTimes &, const TodayTimes &) = default;
};

/// The six times of a row, unshifted.
TodayTimes todayTimesOf(const DayRow &row);

} // namespace zelvan
