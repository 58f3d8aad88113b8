// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/outcome_text.h"

#include "core/gas_table.h"
#include "core/number_text.h"

namespace lgc {

// Turns the outcome of a calculation into text. OutcomeMessage gives the short message, and
// ExplainedOutcome picks an English meaning from the gas name and temperature text, then joins the
// two with a colon. NoRange and Computed have no short message, so ExplainedOutcome returns from
// inside its switch for both and no text starts with a bare ": ". An outcome added later needs a
// case in both switches.
std::string_view OutcomeMessage(CalculationOutcome outcome) {
    switch (outcome) {
    case CalculationOutcome::BadTemperature:
        return "温度有误";
    case CalculationOutcome::NoCoefficients:
        return "无此气体";
    case CalculationOutcome::AboveCritical:
        return "高于临界";
    case CalculationOutcome::NotFinite:
        return "温度过低";
    case CalculationOutcome::NoRange:
    case CalculationOutcome::Computed:
        break;
    }
    return {};
}

std::string ExplainedOutcome(CalculationOutcome outcome, std::string_view gasName,
                             std::string_view temperatureText) {
    std::string meaning;
    switch (outcome) {
    case CalculationOutcome::BadTemperature:
        // The text may be a number that lies below 0 K; say which of the two it is.
        meaning = ParseTemperatureText(temperatureText)
                      ? std::string(temperatureText) + " °C lies below absolute zero (-273.15 °C)"
                      : "'" + std::string(temperatureText) + "' is not a temperature in °C";
        break;
    case CalculationOutcome::NoCoefficients:
        meaning = "no gas is named '" + std::string(gasName) + "'";
        break;
    case CalculationOutcome::AboveCritical: {
        // The outcome carries no numbers, so the limit is looked up again by gas name. If no range
        // is found, the bracketed temperature is left out.
        const std::optional<LiquidRange> range = FindLiquidRange(gasName);
        meaning = "above the critical temperature";
        if (range) {
            meaning += " (" + std::string(range->criticalTempText) + " °C)";
        }
        break;
    }
    case CalculationOutcome::NotFinite:
        meaning = "no finite density at " + std::string(temperatureText) + " °C";
        break;
    case CalculationOutcome::NoRange:
        return "no calculation range for '" + std::string(gasName) + "'";
    case CalculationOutcome::Computed:
        return {};
    }
    // For BadTemperature with "abc" this gives "温度有误: 'abc' is not a temperature in °C".
    return std::string(OutcomeMessage(outcome)) + ": " + meaning;
}

} // namespace lgc
