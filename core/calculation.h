#pragma once

#include "gas_table.h"
#include "number_text.h"

#include <string>
#include <string_view>

namespace lgc {

// Listed in the order the conditions are tested; the first that holds decides.
enum class CalculationOutcome {
    NoRange,        // no range shown: the lower-limit text is empty
    BadTemperature, // the temperature text is not a number
    NoCoefficients, // the gas name is not in the table
    AboveCritical,  // 1 - T/Tc is negative
    NotFinite,      // the density overflowed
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

// Saturated liquid density in g/mL at `celsius`, as A * B^-((1 - T/Tc)^n).
DensityResult CalculateDensity(const DensityCoefficients& c, double celsius);

double FillingCoefficient(double density);

} // namespace lgc
