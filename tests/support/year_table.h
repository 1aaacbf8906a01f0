#pragma once

#include "core/store/day_row.h"

#include <vector>

namespace zelvan::test {

/// A city table of the year 2000 in calendar order (366 rows), each time of day set apart so
/// that a shifted or swapped field shows: imsak 04:00, dawn 04:10, sunrise 05:40, noon 12:20,
/// afternoon 15:50, sunset 18:55, sunset prayer 19:00, night prayer 00:30.
std::vector<DayRow> yearTable();

} // namespace zelvan::test
