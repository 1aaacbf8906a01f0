#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvan {

/// A duration in Arabic words: the plain text, and the same wording between the two waw
/// frames as the centred indicator label shows it.
struct DurationWording {
    std::string plain;
    std::string framed;
};

/// Longest plain wording kept, in characters; longer wordings are cut.
inline constexpr std::size_t kMaxWordingChars = 120;

/// The wording of whole hours and minutes (minutes 0..59): a bare noun for one, the dual for
/// two, the number and the plural for 3..10 (hours up to 12), the number and the singular
/// for 11 minutes and more. Hours outside 1..12 and minutes outside 1..59 add no words of
/// their own; the joint " و " stands whenever both are non-zero. A duration without words
/// (0 hours and 0 minutes) has an empty framed text too.
DurationWording WordDuration(int hours, int minutes);

/// The remaining-time and elapsed-time wordings the main window states, kept in plain text
/// for the tray hint and the other readers.
class DurationWordings {
public:
    /// Words the time left until the next athan, keeps its plain text and returns the
    /// wording (the framed text is for the remaining label).
    const DurationWording &DescribeRemaining(int hours, int minutes);
    /// Words the time since the last athan, keeps its plain text and returns the wording
    /// (the framed text is for the elapsed label).
    const DurationWording &DescribeElapsed(int hours, int minutes);

    /// The plain texts kept by the last calls (empty before the first).
    const std::string &remaining() const { return m_remaining.plain; }
    const std::string &elapsed() const { return m_elapsed.plain; }

private:
    DurationWording m_remaining;
    DurationWording m_elapsed;
};

/// The short minute wording of an after-athan reminder, from its number of minutes as decimal
/// text: "دقيقة" for 1, "دقيقتان" for 2, the number and " دقائق " for 3..10, the number and
/// " دقيقة " for 11..30, empty for anything else.
std::string MinutesWording(std::string_view minutes);

} // namespace zelvan
