#pragma once

#include "core/options/options_form.h"

#include <optional>
#include <string_view>

namespace zelvan {

class SettingsStore;
struct LiveSettings;

/// What the options dialog shows when it opens: its presets, then every value read from the
/// settings file as it is now (a missing key, or a file that cannot be read, reads as empty and
/// leaves its controls at their presets), the Hijri correction and the athan-off flag from the
/// settings in memory. A stored text that is not the number, time or date a control needs
/// leaves that control at its preset; the others still load.
OptionsForm LoadOptionsForm(const SettingsStore &settings, const LiveSettings &live);

/// A stored time of day, "h:mm" or "h:mm:ss" on the 24-hour clock; seconds are dropped.
std::optional<MinuteOfDay> ParseMinuteOfDay(std::string_view text);

} // namespace zelvan
