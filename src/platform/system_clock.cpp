/*
 * Reads Qt's local wall-clock time and rebuilds it field by field, milliseconds included, as a
 * civil DateTime.
 */
#include "platform/system_clock.h"

#include <QDateTime>

namespace zelvan::platform {

DateTime SystemClock::now() const
{
    const QDateTime local = QDateTime::currentDateTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return DateTime::fromCivil(
        {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()});
}

} // namespace zelvan::platform
