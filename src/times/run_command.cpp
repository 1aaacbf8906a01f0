#include "times/commands.h"

namespace zelvan::times {

std::string runCommand(const Context &context)
{
    if (context.request.command == Command::Hijri)
        return hijriCommand(context);
    ReadOnlyStore store(context);
    switch (context.request.command) {
    case Command::Today: return todayCommand(context, *store);
    case Command::Next: return nextCommand(context, *store);
    case Command::Month: return monthCommand(context, *store);
    case Command::Ramadan: return ramadanCommand(context, *store);
    case Command::Hijri: break;
    }
    return hijriCommand(context);
}

} // namespace zelvan::times
