#pragma once

#include "core/options/options_form.h"

#include <functional>

namespace zelvan {

class Power;
class SettingsStore;
class Windows;
struct ProgramState;

/// How the options dialog's OK ended.
enum class OptionsOutcome {
    /// The summer-time months were refused with a notice; nothing was written or changed, and
    /// the dialog stays open for correction.
    MonthsRefused,
    /// Hibernation was chosen where it is not available: its notice is shown, the settings
    /// before the shutdown were applied, the rest were not, and the dialog closes.
    HibernationUnavailable,
    /// Everything was written and applied; the dialog closes.
    Applied,
};

/// What applying the options changes and asks for.
struct OptionsTarget {
    SettingsStore &settings;
    ProgramState &state; // the live settings and the du'a counter
    Windows &windows;
    Power &power;
    std::function<void()> refreshHijriDate; // from the correction in memory
    std::function<void()> reloadTodayTimes; // today's row with the summer shift of the file
    std::function<void()> redrawDayTimes;
    std::function<void()> refreshIndicator;
};

/// The OK of the options dialog: checks the summer-time months, writes every setting of the
/// form to the settings file, changes the settings in memory so that the next processed second
/// uses them, refreshes the Hijri date, reloads and redraws today's times and the indicator.
/// Each step's keys are in the file before the next step runs. A failure (a refused write, a
/// store that cannot be read) throws after the steps before it took effect.
OptionsOutcome ApplyOptionsForm(const OptionsForm &form, OptionsTarget &target);

/// The notice shown when the summer-time start month does not come before the end month.
inline constexpr const char *kSummerMonthsNotice1 = "تأكد من ضبط التاريخ";
inline constexpr const char *kSummerMonthsNotice2 = "مثلاً :  من شهر مارس إلى أكتوبر";
inline constexpr int kSummerMonthsNoticeWidth = 250;

} // namespace zelvan
