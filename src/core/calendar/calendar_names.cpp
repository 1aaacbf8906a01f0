/*
 * Maps weekday and Hijri month numbers to Arabic names by indexing fixed tables; an out-of-range
 * number yields an empty view.
 */
#include "core/calendar/calendar_names.h"

#include <array>
#include <cstddef>

namespace zelvan {

std::string_view weekdayName(int weekday)
{
    static constexpr std::array<std::string_view, 7> kNames
        = {"الأحد", "الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت"};
    // Weekday 1 reads index 0; 0 or 8 returns empty instead of reading outside the table.
    return weekday >= 1 && weekday <= 7 ? kNames[static_cast<std::size_t>(weekday - 1)] : "";
}

std::string_view hijriMonthName(int month)
{
    static constexpr std::array<std::string_view, 12> kNames
        = {"محرم", "صفر", "ربيع الأول", "ربيع الآخر", "جمادى الأولى", "جمادى الآخرة", "رجب",
            "شعبان", "رمضان", "شوال", "ذو القعدة", "ذو الحجة"};
    return month >= 1 && month <= 12 ? kNames[static_cast<std::size_t>(month - 1)] : "";
}

} // namespace zelvan
