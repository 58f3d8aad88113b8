// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gas_report.h"

#include "core/gas_table.h"

namespace lgc {

CalculationResult CalculateForGas(std::string_view gasName, std::string_view temperatureText) {
    // The window computes only once a range is shown; any shown text opens that gate.
    constexpr std::string_view AnyShownRange = "-";
    const std::optional<LiquidRange> range = FindLiquidRange(gasName);
    return CalculateResults(gasName, temperatureText,
                            range ? range->lowerLimitText : AnyShownRange);
}

std::string ResultLine(std::string_view gasName, std::string_view temperatureText,
                       const CalculationResult& result) {
    std::string line;
    line.append(gasName).append("\t").append(temperatureText).append("\t");
    line.append(result.densityText).append("\t").append(result.fillingCoefficientText);
    line.append("\n");
    return line;
}

std::string GasListText() {
    std::string text;
    for (const std::string_view name : GasSelectorList) {
        // Looked up as the window's range refresh does, so a name listed twice shows one range.
        const LiquidRange range = FindLiquidRange(name).value_or(LiquidRange{});
        text.append(name).append("\t").append(range.lowerLimitText).append("\t");
        text.append(range.criticalTempText).append("\n");
    }
    return text;
}

} // namespace lgc
