/*
 * Turns hour and minute counts into Arabic wordings by joining fixed phrase pieces, picking each
 * piece by count, and keeps the latest remaining and elapsed wordings for later readers.
 */
#include "core/calendar/durations.h"

#include "core/text/numbers.h"
#include "core/text/utf8.h"

namespace zelvan {

namespace {

constexpr std::string_view kOneHour = "ساعة ";
constexpr std::string_view kTwoHours = "ساعتان ";
constexpr std::string_view kHoursPlural = " ساعات ";
constexpr std::string_view kOneMinute = "دقيقة ";
constexpr std::string_view kTwoMinutes = "دقيقتان ";
constexpr std::string_view kMinutesPlural = " دقائق ";
constexpr std::string_view kMinutesSingular = " دقيقة ";
constexpr std::string_view kJoint = " و ";
constexpr std::string_view kLeftFrame = "و                 ";
constexpr std::string_view kRightFrame = "                 و";

} // namespace

DurationWording WordDuration(int hours, int minutes)
{
    // Each part stays empty unless its count selects it, so the concatenation below simply skips
    // missing pieces.
    std::string hourNumber, hourWord, joint, minuteNumber, minuteWord;
    if (hours == 1) {
        hourWord = kOneHour;
    } else if (hours == 2) {
        hourWord = kTwoHours;
    } else if (hours >= 3 && hours <= 12) {
        hourNumber = std::to_string(hours);
        hourWord = kHoursPlural;
    }
    if (minutes == 1) {
        minuteWord = kOneMinute;
    } else if (minutes == 2) {
        minuteWord = kTwoMinutes;
    } else if (minutes >= 3 && minutes <= 10) {
        minuteNumber = std::to_string(minutes);
        minuteWord = kMinutesPlural;
    } else if (minutes >= 11 && minutes <= 59) {
        minuteNumber = std::to_string(minutes);
        minuteWord = kMinutesSingular;
    }
    if (hours != 0 && minutes != 0)
        joint = kJoint;

    // 2 hours 15 minutes joins kTwoHours, kJoint, "15" and kMinutesSingular; 0 hours 5 minutes
    // gives "5" then kMinutesPlural.
    const std::string words = hourNumber + hourWord + joint + minuteNumber + minuteWord;
    DurationWording wording;
    // Cut to kMaxWordingChars characters; only the plain text is cut, the framed text keeps the
    // full wording.
    wording.plain = firstCharacters(words, kMaxWordingChars);
    // No words leave the label empty: the frames alone would show as two stray waws.
    if (!words.empty()) {
        wording.framed.reserve(kLeftFrame.size() + words.size() + kRightFrame.size());
        wording.framed.append(kLeftFrame).append(words).append(kRightFrame);
    }
    return wording;
}

const DurationWording &DurationWordings::DescribeRemaining(int hours, int minutes)
{
    // Returns a reference to the stored member, which the next DescribeRemaining call overwrites.
    m_remaining = WordDuration(hours, minutes);
    return m_remaining;
}

const DurationWording &DurationWordings::DescribeElapsed(int hours, int minutes)
{
    m_elapsed = WordDuration(hours, minutes);
    return m_elapsed;
}

std::string MinutesWording(std::string_view minutes)
{
    const std::optional<std::int32_t> number = parseInteger(minutes);
    // Text that parseInteger rejects gives an empty wording.
    if (!number)
        return {};
    const int value = *number;
    if (value == 1)
        return "دقيقة";
    if (value == 2)
        return "دقيقتان";
    if (value >= 3 && value <= 10)
        return std::to_string(value) + std::string(kMinutesPlural);
    // Unlike WordDuration, the singular range stops at 30; 31 and above give empty.
    if (value >= 11 && value <= 30)
        return std::to_string(value) + std::string(kMinutesSingular);
    return {};
}

} // namespace zelvan
