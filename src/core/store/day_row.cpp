/*
 * Copies a row's six used times into TodayTimes, unshifted.
 */
#include "core/store/day_row.h"

namespace zelvan {

TodayTimes todayTimesOf(const DayRow &row)
{
    return {row.Sherook, row.Fajer, row.Dahor, row.Aser, row.Makrib, row.Esha};
}

} // namespace zelvan
