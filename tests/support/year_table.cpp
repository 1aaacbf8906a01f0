/*
 * Builds one row per day of 2000 by stepping a DateTime from 1 January up to, but not including, 1
 * January 2001. Each row takes its month, day key and date from the day, and every time field gets
 * the same fixed clock time.
 */
#include "support/year_table.h"

namespace zelvan::test {

std::vector<DayRow> yearTable()
{
    std::vector<DayRow> rows;
    for (DateTime d = DateTime::fromDate(2000, 1, 1); d < DateTime::fromDate(2001, 1, 1);
         d = d + 1) {
        DayRow row;
        row.Selectt = d.civil().month;
        row.Dsrch = d.dayKey();
        row.Day1 = d;
        row.Emsak = DateTime::fromTime(4, 0);
        row.Fajer = DateTime::fromTime(4, 10);
        row.Sherook = DateTime::fromTime(5, 40);
        row.Dahor = DateTime::fromTime(12, 20);
        row.Aser = DateTime::fromTime(15, 50);
        row.Keroob = DateTime::fromTime(18, 55);
        row.Makrib = DateTime::fromTime(19, 0);
        row.Esha = DateTime::fromTime(0, 30);
        rows.push_back(row);
    }
    return rows;
}

} // namespace zelvan::test
