// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gas_table.h"
#include "core/number_text.h"

#include <string>
#include <string_view>

namespace lgc {

// Listed in the order the conditions are tested; the first that holds decides.
enum class CalculationOutcome {
    NoRange,        // no range shown: the lower-limit text is empty
    BadTemperature, // the temperature text is not a number, or lies below 0 K
    NoCoefficients, // the gas name is not in the table
    AboveCritical,  // 1 - T/Tc is negative
    NotFinite,      // the density is not a finite number (never with the built-in data)
    Computed,
};

struct CalculationResult {
    CalculationOutcome outcome;
    std::string densityText;            // Computed: the density; NoRange: empty
    std::string fillingCoefficientText; // Computed only
};

struct DensityResult {
    CalculationOutcome outcome; // Computed, AboveCritical or NotFinite
    double density;             // g/mL, meaningful for Computed only
};

// The whole computation of one calculate request.
CalculationResult CalculateResults(std::string_view gasName, std::string_view temperatureText,
                                   std::string_view lowerLimitText);

// t + 273.15: the formula's first step, and the value tested against absolute zero.
double KelvinFromCelsius(double celsius);

// Saturated liquid density in g/mL at `celsius`, as A * B^-((1 - T/Tc)^n). Does not refuse a
// temperature below 0 K: CalculateResults does, with the parse.
DensityResult CalculateDensity(const DensityCoefficients& c, double celsius);

double FillingCoefficient(double density);

} // namespace lgc
