/*
 * Formats the dialog's times and day items as text and pulls a summer-window day back into its
 * month's length, all on list positions counted from 0.
 */
#include "core/options/options_form.h"

#include <cstdio>

namespace zelvan {

namespace {

constexpr int kFebruary = 1;
constexpr int kLastOfFebruary = 27;
constexpr int kThirtieth = 29;
constexpr int kThirtyFirst = 30;

bool hasThirtyDays(int monthItem)
{
    // April, June, September, November.
    return monthItem == 3 || monthItem == 5 || monthItem == 8 || monthItem == 10;
}

} // namespace

std::string MinuteOfDay::clockText() const
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:00", hour, minute);
    return text;
}

std::string option_items::DayItem(int position)
{
    char text[16];
    std::snprintf(text, sizeof text, "  %02d", position + 1);
    return text;
}

// Example: day item 30 (the 31st) with month item 5 gives 29 (the 30th); day item 28 with February
// gives 27, so a 29th of February is never kept.
int ClampSummerDay(int dayItem, int monthItem)
{
    if (monthItem == kFebruary && dayItem > kLastOfFebruary)
        return kLastOfFebruary;
    if (monthItem != kFebruary && dayItem == kThirtyFirst && hasThirtyDays(monthItem))
        return kThirtieth;
    return dayItem;
}

} // namespace zelvan
