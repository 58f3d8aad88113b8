// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"

#include <string>
#include <string_view>

namespace lgc {

// The message the density field shows for a failed calculation, UTF-8; empty for Computed and
// NoRange, which show none.
std::string_view OutcomeMessage(CalculationOutcome outcome);

// The message with its English meaning for one failed calculation of `gasName` at
// `temperatureText`, e.g. "高于临界: above the critical temperature (35.17 °C)". One line, no
// line end.
std::string ExplainedOutcome(CalculationOutcome outcome, std::string_view gasName,
                             std::string_view temperatureText);

} // namespace lgc
