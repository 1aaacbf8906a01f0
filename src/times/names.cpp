#include "times/names.h"

#include "core/text/ascii.h"
#include "core/text/utf8.h"

namespace zelvan::times {

const TimeName *prayerNamed(std::string_view name)
{
    const std::string_view plain = trimBlanks(name);
    for (const TimeName &prayer : kPrayers)
        if (prayer.name == plain)
            return &prayer;
    return nullptr;
}

std::string_view weekdayName(int weekday)
{
    static constexpr std::array<std::string_view, 7> kNames
        = {"الأحد", "الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت"};
    return weekday >= 1 && weekday <= 7 ? kNames[static_cast<std::size_t>(weekday - 1)] : "";
}

std::string_view hijriMonthName(int month)
{
    static constexpr std::array<std::string_view, 12> kNames
        = {"محرم", "صفر", "ربيع الأول", "ربيع الآخر", "جمادى الأولى", "جمادى الآخرة", "رجب",
            "شعبان", "رمضان", "شوال", "ذو القعدة", "ذو الحجة"};
    return month >= 1 && month <= 12 ? kNames[static_cast<std::size_t>(month - 1)] : "";
}

std::string padded(std::string_view utf8, std::size_t width)
{
    std::string out(utf8);
    for (std::size_t n = characterCount(utf8); n < width; ++n)
        out += ' ';
    return out;
}

std::string trimmed(std::string_view text)
{
    return std::string(trimBlanks(text));
}

} // namespace zelvan::times
