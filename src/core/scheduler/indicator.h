#pragma once

// The elapsed/remaining indicator: which athan came last and how long ago, which comes next
// and how long remains, from today's times and the time of day.

#include "core/calendar/date_time.h"
#include "core/program/program_state.h"

#include <string>

namespace zelvan {

/// Computes the four label captions, both wordings and the next prayer's name for the time
/// of day `now` (only its fraction counts) and stores them in `state`.
void ComputeIndicator(ProgramState &state, DateTime now);

/// The tray tooltip and minimize balloon text built from the indicator's last outputs.
std::string IndicatorSummary(const ProgramState &state);

} // namespace zelvan
