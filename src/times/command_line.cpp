/*
 * Turns the terminal tool's arguments into a Request and supplies its usage and version texts.
 * parseCommandLine walks the arguments once. Options, whose value is attached after "=" or taken
 * from the next argument, are checked and stored as they come; everything else is collected as
 * words. The first word then names the command, and a second word, allowed only for month, hijri
 * and dua, is checked against that command. Every rejection throws UsageError with the offending
 * text in its message. Dates and clock times are accepted only in fixed-width digit forms.
 */
#include "times/command_line.h"

#include "core/companions/dua_corpus.h"
#include "core/text/numbers.h"

#include <charconv>

namespace zelvan::times {

namespace {

// Accepts exactly `count` ASCII digits, so no sign, space or short field ever reaches
// parseInteger.
std::optional<int> digitsValue(std::string_view text, std::size_t count)
{
    if (text.size() != count)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return parseInteger(text);
}

// Leaves the whole form to parseInteger; each caller checks the range itself.
std::optional<int> integer(std::string_view text)
{
    return parseInteger(text);
}

// Four digits, a dash, two digits, a dash, two digits.
bool hasIsoDateForm(std::string_view text)
{
    return text.size() == 10 && text[4] == '-' && text[7] == '-'
        && digitsValue(text.substr(0, 4), 4) && digitsValue(text.substr(5, 2), 2)
        && digitsValue(text.substr(8, 2), 2);
}

// The two messages tell "2024-13-01", which has the form but is no real date, apart from "24-1-1",
// which lacks the form.
DateTime requireDate(std::string_view text, std::string_view what)
{
    if (const std::optional<DateTime> date = parseIsoDate(text))
        return *date;
    if (hasIsoDateForm(text))
        throw UsageError(std::string(what) + ": not a real date: '" + std::string(text) + "'");
    throw UsageError(
        std::string(what) + ": not a date of the form YYYY-MM-DD: '" + std::string(text) + "'");
}

Command commandNamed(std::string_view name)
{
    if (name == "today")
        return Command::Today;
    if (name == "next")
        return Command::Next;
    if (name == "month")
        return Command::Month;
    if (name == "ramadan")
        return Command::Ramadan;
    if (name == "hijri")
        return Command::Hijri;
    if (name == "dua")
        return Command::Dua;
    throw UsageError("unknown command '" + std::string(name) + "'");
}

} // namespace

std::optional<DateTime> parseIsoDate(std::string_view text)
{
    if (!hasIsoDateForm(text))
        return std::nullopt;
    const auto y = digitsValue(text.substr(0, 4), 4);
    const auto m = digitsValue(text.substr(5, 2), 2);
    const auto d = digitsValue(text.substr(8, 2), 2);
    // Year 0000 has the form but is refused here; isValidDate then rules on the month and day.
    if (!y || !m || !d || *y < 1 || !isValidDate(*y, *m, *d))
        return std::nullopt;
    return DateTime::fromDate(*y, *m, *d);
}

std::optional<DateTime> parseClockTime(std::string_view text)
{
    // Accepts HH:MM or HH:MM:SS, and a missing seconds field counts as 0, so "07:30" is 07:30:00.
    // The size test comes first, so text[2] and text[5] are only read when present.
    if ((text.size() != 5 && text.size() != 8) || text[2] != ':'
        || (text.size() == 8 && text[5] != ':'))
        return std::nullopt;
    const auto h = digitsValue(text.substr(0, 2), 2);
    const auto n = digitsValue(text.substr(3, 2), 2);
    const auto s = text.size() == 8 ? digitsValue(text.substr(6, 2), 2) : std::optional<int>(0);
    // "24:00", "12:60" and a 60th second all fail.
    if (!h || !n || !s || *h > 23 || *n > 59 || *s > 59)
        return std::nullopt;
    return DateTime::fromTime(*h, *n, *s);
}

Request parseCommandLine(const std::vector<std::string> &args)
{
    Request request;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> attached;
        // Only long options split at "=": "--city=Tripoli" becomes "--city" with "Tripoli", while
        // "-h=x" stays whole and is refused as unknown.
        if (arg.rfind("--", 0) == 0) {
            if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
                attached = arg.substr(eq + 1);
                arg.resize(eq);
            }
        }
        // Without an attached value, the next argument is consumed by advancing i, so it is never
        // read as an option or a word; "--date" last on the line throws.
        auto value = [&]() -> std::string {
            if (attached)
                return *attached;
            if (i + 1 >= args.size())
                throw UsageError("option " + arg + " needs a value");
            return args[++i];
        };
        // "--json=1" and similar are refused rather than ignored.
        auto noValue = [&] {
            if (attached)
                throw UsageError("option " + arg + " takes no value");
        };
        if (arg == "--help" || arg == "-h") {
            noValue();
            request.help = true;
        } else if (arg == "--version") {
            noValue();
            request.version = true;
        } else if (arg == "--json") {
            noValue();
            request.json = true;
        } else if (arg == "--city") {
            request.city = value();
            // Catches both "--city=" and an empty next argument.
            if (request.city->empty())
                throw UsageError("option --city needs a city name");
        } else if (arg == "--date") {
            request.date = requireDate(value(), "--date");
        } else if (arg == "--time") {
            const std::string text = value();
            request.time = parseClockTime(text);
            if (!request.time)
                throw UsageError("--time: not a time of the form HH:MM:SS: '" + text + "'");
        } else if (arg == "--correction") {
            const std::string text = value();
            request.correction = integer(text);
            // The value must parse and lie in -5..5; "6" and "x" give the same message.
            if (!request.correction || *request.correction < -5 || *request.correction > 5)
                throw UsageError(
                    "--correction: not a whole number of days from -5 to 5: '" + text + "'");
        } else if (arg.size() > 1 && arg.front() == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            // A negative number ("month -1") is left to the command, which says what it
            // expects.
            throw UsageError("unknown option '" + arg + "'");
        } else {
            // A lone "-" and negative numbers such as "-1" land here as words, for the command's
            // own check.
            words.push_back(arg);
        }
    }

    // With no command word, request.command keeps Request's default.
    if (words.empty())
        return request;
    request.command = commandNamed(words.front());
    // month, hijri and dua take one optional argument and the rest none; with "month 3 4",
    // words[2] "4" is reported as unexpected.
    const std::size_t allowed = request.command == Command::Month
            || request.command == Command::Hijri || request.command == Command::Dua
        ? 2
        : 1;
    if (words.size() > allowed)
        throw UsageError("unexpected argument '" + words[allowed] + "'");
    if (words.size() == 2) {
        if (request.command == Command::Month) {
            // "month -1" and "month 13" both fail this range check.
            const std::optional<int> month = integer(words[1]);
            if (!month || *month < 1 || *month > 12)
                throw UsageError("month: not a month number from 1 to 12: '" + words[1] + "'");
            request.month = month;
        } else if (request.command == Command::Dua) {
            const std::optional<int> number = integer(words[1]);
            // The upper bound comes from kDuaCount in the supplication corpus.
            if (!number || *number < 1 || *number > kDuaCount)
                throw UsageError(
                    "dua: not a supplication number from 1 to 174: '" + words[1] + "'");
            request.duaNumber = number;
        } else {
            // Only hijri is left here with a second word, which must be a real ISO date.
            request.hijriDate = requireDate(words[1], "hijri");
        }
    }
    return request;
}

std::string usageText()
{
    return "Usage: zelvan-times [COMMAND] [OPTIONS]\n"
           "\n"
           "Prayer times of the Zelvan prayer-time program in the terminal, from the same\n"
           "settings and the same database. Nothing is ever written.\n"
           "\n"
           "Commands:\n"
           "  today              the city, the date, the Hijri date and the six times\n"
           "                     (the default)\n"
           "  next               the last athan and how long ago, the next athan and how\n"
           "                     long remains\n"
           "  month [N]          the timetable of month N (1-12; the month of the date when\n"
           "                     not given)\n"
           "  ramadan            the timetable of the thirty days of Ramadan\n"
           "  hijri [YYYY-MM-DD] the Hijri date of a Gregorian date\n"
           "  dua [N]            supplication N (1-174) with its title; the one the next\n"
           "                     pop-up of the desktop program shows when not given\n"
           "\n"
           "Options:\n"
           "  --city NAME        a city by its Arabic name or its table name (Tripoli)\n"
           "  --date YYYY-MM-DD  ask about that day instead of today\n"
           "  --time HH:MM:SS    ask at that time of day instead of now\n"
           "  --correction N     Hijri correction in days, -5 to 5, instead of the settings'\n"
           "  --json             one JSON object (UTF-8) instead of text\n"
           "  -h, --help         this text\n"
           "  --version          the version\n"
           "\n"
           "Exit status: 0 on success, 1 when the settings or the database cannot be read,\n"
           "2 for a command line that cannot be carried out.\n"
           "See zelvan-times(1).\n";
}

std::string versionText()
{
    return std::string("zelvan-times ") + ZELVAN_VERSION + "\n";
}

} // namespace zelvan::times
