// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"

#include <cmath>

namespace lgc {

double KelvinFromCelsius(double celsius) {
    return celsius + 273.15;
}

DensityResult CalculateDensity(const DensityCoefficients& c, double celsius) {
    // Each step is its own rounded double operation, in this order and grouping: the results
    // must not depend on how a compiler would regroup the formula.
    const double kelvin = KelvinFromCelsius(celsius);
    const double quotient = kelvin / c.criticalTempK;
    const double base = 1.0 - quotient;
    if (base < 0.0) {
        return {CalculationOutcome::AboveCritical, 0.0};
    }
    const double power = std::pow(base, c.exponentN);
    const double exponent = -power;
    const double factor = std::pow(c.coefB, exponent);
    const double density = c.coefA * factor;
    if (!std::isfinite(density)) {
        return {CalculationOutcome::NotFinite, 0.0};
    }
    return {CalculationOutcome::Computed, density};
}

double FillingCoefficient(double density) {
    const double first = 0.97 * density;
    return first * (1.0 - 1.0 / 100.0);
}

CalculationResult CalculateResults(std::string_view gasName, std::string_view temperatureText,
                                   std::string_view lowerLimitText) {
    // The gate looks only at emptiness: a range left by another gas opens it too.
    if (lowerLimitText.empty()) {
        return {CalculationOutcome::NoRange, std::string(), std::string()};
    }
    const std::optional<double> celsius = ParseTemperatureText(temperatureText);
    // Below 0 K no temperature exists, whatever the gas: the correlation would still give a
    // number. Tested on the kelvin value the formula itself starts from, so exactly -273.15
    // computes.
    if (!celsius || !(KelvinFromCelsius(*celsius) >= 0.0)) {
        return {CalculationOutcome::BadTemperature, {}, {}};
    }
    const std::optional<DensityCoefficients> coefficients = FindDensityCoefficients(gasName);
    if (!coefficients) {
        return {CalculationOutcome::NoCoefficients, {}, {}};
    }
    const DensityResult density = CalculateDensity(*coefficients, *celsius);
    if (density.outcome != CalculationOutcome::Computed) {
        return {density.outcome, {}, {}};
    }
    const double filling = FillingCoefficient(density.density);
    return {CalculationOutcome::Computed, FormatFixed(density.density, 3), FormatFixed(filling, 2)};
}

} // namespace lgc
