#pragma once

// The command line of zelvan-times: one command with its argument and the options.

#include "core/calendar/date_time.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvan::times {

/// A command line that cannot be carried out as written: an unknown command or option, a
/// missing or malformed value, an unknown city, a date that does not exist.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Command { Today, Next, Month, Ramadan, Hijri, Dua };

struct Request {
    Command command = Command::Today;
    /// `month N`: the month to list; the month of the date when not given.
    std::optional<int> month;
    /// `hijri YYYY-MM-DD`: the date to convert; the date of --date or today when not given.
    std::optional<DateTime> hijriDate;
    /// `dua N`: the supplication to print, 1..174; the one the next pop-up shows when not given.
    std::optional<int> duaNumber;
    /// --city: the Arabic name or the table name as typed.
    std::optional<std::string> city;
    /// --date: the day to ask about (midnight).
    std::optional<DateTime> date;
    /// --time: the time of day to ask at (whole-day part 0).
    std::optional<DateTime> time;
    /// --correction: days added before the Hijri conversion, -5..5.
    std::optional<int> correction;
    bool json = false;
    bool help = false;
    bool version = false;
};

/// Reads the arguments after the program name. Throws UsageError.
Request parseCommandLine(const std::vector<std::string> &args);

/// "YYYY-MM-DD" as a date; nothing when it is malformed or does not exist.
std::optional<DateTime> parseIsoDate(std::string_view text);
/// "HH:MM:SS" or "HH:MM" as a time of day; nothing when malformed or out of range.
std::optional<DateTime> parseClockTime(std::string_view text);

/// What --help prints.
std::string usageText();
/// What --version prints.
std::string versionText();

} // namespace zelvan::times
