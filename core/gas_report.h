// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"

#include <string>
#include <string_view>

namespace lgc {

// One calculation for a gas named on its own, without a window: as the window computes once the
// gas's range is shown. An unknown name reads the temperature first and then ends as
// NoCoefficients, as in the window when another gas's range is still shown.
CalculationResult CalculateForGas(std::string_view gasName, std::string_view temperatureText);

// "NAME<TAB>T<TAB>density<TAB>filling coefficient" and a line end, from a computed result, with
// the texts the window shows.
std::string ResultLine(std::string_view gasName, std::string_view temperatureText,
                       const CalculationResult& result);

// Every entry of the gas selector in its order, one line each:
// "NAME<TAB>lower limit<TAB>critical temperature", the range texts as the window shows them.
std::string GasListText();

} // namespace lgc
