/*
 * Dispatches the request to its command; any command not matched below, Today included, falls
 * through to todayCommand.
 */
#include "times/commands.h"

namespace zelvan::times {

std::string runCommand(const Context &context)
{
    // The Hijri date and the supplications need no database.
    if (context.request.command == Command::Hijri)
        return hijriCommand(context);
    if (context.request.command == Command::Dua)
        return duaCommand(context);
    // Opening here keeps hijri and dua working without a readable database; a StoreError from
    // opening goes up to main, and the store is destroyed when this function returns.
    ReadOnlyStore store(context);
    if (context.request.command == Command::Next)
        return nextCommand(context, *store);
    if (context.request.command == Command::Month)
        return monthCommand(context, *store);
    if (context.request.command == Command::Ramadan)
        return ramadanCommand(context, *store);
    return todayCommand(context, *store);
}

} // namespace zelvan::times
