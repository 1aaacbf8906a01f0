// The date and time parsers of zelvan-times, and its command line, on arbitrary text. The
// input is split at line breaks into arguments.

#include "times/command_line.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace zelvan::times;

namespace {

void checkTimeOfDay(const std::optional<zelvan::DateTime> &time)
{
    // A time of day is a part of one day.
    if (time && !(time->value() >= 0.0 && time->value() < 1.0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    (void)parseIsoDate(text);
    checkTimeOfDay(parseClockTime(text));

    std::vector<std::string> args;
    std::size_t begin = 0;
    while (begin <= text.size() && args.size() < 16) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        args.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    try {
        const Request request = parseCommandLine(args);
        checkTimeOfDay(request.time);
        if (request.correction && (*request.correction < -5 || *request.correction > 5))
            std::abort();
        if (request.month && (*request.month < 1 || *request.month > 12))
            std::abort();
        if (request.duaNumber && (*request.duaNumber < 1 || *request.duaNumber > 174))
            std::abort();
    } catch (const UsageError &) {
    }
    return 0;
}
