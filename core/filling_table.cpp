// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filling_table.h"

#include "core/gas_report.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lgc {
namespace {

// Turns three typed texts into a CSV chart, with the checks done before the first row is computed.
// Each text becomes a value, the decimals it needs and a problem; the first problem found ends the
// work with an empty CSV. Accepted values are scaled to whole numbers to count and step the rows,
// then each temperature is formatted back to text and handed to CalculateForGas. The first one
// that does not compute ends the chart.
struct Argument {
    double value = 0;
    int decimals = 0;
    TableProblem problem = TableProblem::None;
};

Argument ReadArgument(std::string_view text) {
    const std::optional<double> value = ParseTemperatureText(text);
    if (!value) {
        return {0, 0, TableProblem::NotANumber};
    }
    // Digits too many for a double parse as infinity and are turned away here too.
    if (!(std::fabs(*value) <= MaxTableMagnitude)) {
        return {0, 0, TableProblem::OutOfRange};
    }
    // The fewest decimals that write the same number.
    for (int decimals = 0; decimals <= MaxTableDecimals; ++decimals) {
        // Counted from the value, not the typing: "2.50" fails at 0 decimals as "2" and matches at
        // 1 as "2.5".
        if (ParseTemperatureText(FormatFixed(*value, decimals)) == *value) {
            return {*value, decimals, TableProblem::None};
        }
    }
    return {0, 0, TableProblem::TooManyDecimals};
}

} // namespace

FillingTable MakeFillingTable(std::string_view gasName, std::string_view fromText,
                              std::string_view toText, std::string_view stepText) {
    FillingTable table;
    const Argument from = ReadArgument(fromText);
    const Argument to = ReadArgument(toText);
    const Argument step = ReadArgument(stepText);
    const std::pair<const Argument&, TableArgument> arguments[] = {
        {from, TableArgument::From}, {to, TableArgument::To}, {step, TableArgument::Step}};
    for (const auto& [argument, which] : arguments) {
        if (argument.problem != TableProblem::None) {
            table.problem = argument.problem;
            table.argument = which;
            return table;
        }
    }
    // The row count divides by the step, so zero must not get past here.
    if (!(step.value > 0)) {
        table.problem = TableProblem::StepNotPositive;
        return table;
    }
    if (to.value < from.value) {
        table.problem = TableProblem::ToBelowFrom;
        return table;
    }

    // On a grid of whole multiples of 10^-decimals every temperature is an exact integer in a
    // double (at most 1e15 < 2^53), so no step is lost or gained to rounding.
    const int decimals = std::max({from.decimals, to.decimals, step.decimals});
    const double scale = std::pow(10.0, decimals);
    const double first = std::nearbyint(from.value * scale);
    const double last = std::nearbyint(to.value * scale);
    const double stride = std::nearbyint(step.value * scale);
    // From -10 to 1 by 2.5 the scale is 10, and floor(110 / 25) + 1 gives 5 rows, the last at 0.0:
    // a range that is no whole number of steps stops short of its end.
    const double rows = std::floor((last - first) / stride) + 1;
    if (rows > static_cast<double>(MaxTableRows)) {
        table.problem = TableProblem::TooManyRows;
        table.requestedRows = rows;
        return table;
    }

    table.csv = "temperature_C,density_g_per_mL,filling_coefficient\n";
    const auto count = static_cast<std::size_t>(rows);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string temperature =
            FormatFixed((first + static_cast<double>(i) * stride) / scale, decimals);
        const CalculationResult result = CalculateForGas(gasName, temperature);
        if (result.outcome != CalculationOutcome::Computed) {
            // Not a problem: the rows already written stay, and a failure at the first temperature
            // leaves the header alone.
            table.end = result.outcome;
            table.endTemperatureText = temperature;
            break;
        }
        table.csv.append(temperature).append(",").append(result.densityText).append(",");
        table.csv.append(result.fillingCoefficientText).append("\n");
        table.lastTemperatureText = temperature;
        ++table.rows;
    }
    return table;
}

} // namespace lgc
