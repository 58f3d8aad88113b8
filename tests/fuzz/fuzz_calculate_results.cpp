// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary gas-name, temperature and lower-limit texts: no crash, no exception, the outcome
// precedence holds, and a computed result is well-formed, self-consistent and within what the
// correlation allows between 0 K and the critical temperature.
#include "core/calculation.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using lgc::CalculationOutcome;

[[noreturn]] void Fail(const char* what, const std::string& gas, const std::string& temperature,
                       const std::string& lower) {
    std::fprintf(stderr, "%s\n gas '%s'\n temperature '%s'\n lower limit '%s'\n", what, gas.c_str(),
                 temperature.c_str(), lower.c_str());
    std::abort();
}

// digits "." exactly `decimals` digits
bool IsFixed(const std::string& s, std::size_t decimals) {
    const std::size_t point = s.find('.');
    if (point == std::string::npos || point == 0 || s.size() - point - 1 != decimals) {
        return false;
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i != point && (s[i] < '0' || s[i] > '9')) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // Mostly real gas names, so the computation itself gets exercised.
    std::string gas = in.ConsumeBool()
                          ? std::string(lgc::GasSelectorList[in.ConsumeIntegralInRange<std::size_t>(
                                0, lgc::GasSelectorList.size() - 1)])
                          : in.ConsumeRandomLengthString(64);
    std::string lower = in.ConsumeBool() ? std::string() : in.ConsumeRandomLengthString(16);
    std::string temperature = in.ConsumeRemainingBytesAsString();

    const lgc::CalculationResult r = lgc::CalculateResults(gas, temperature, lower);
    const bool noTexts = r.densityText.empty() && r.fillingCoefficientText.empty();

    const std::optional<double> celsius = lgc::ParseTemperatureText(temperature);
    const auto coefficients = lgc::FindDensityCoefficients(gas);
    CalculationOutcome expected = CalculationOutcome::Computed;
    if (lower.empty()) {
        expected = CalculationOutcome::NoRange;
    } else if (!celsius || *celsius + 273.15 < 0.0) {
        expected = CalculationOutcome::BadTemperature; // no number, or below absolute zero
    } else if (!coefficients) {
        expected = CalculationOutcome::NoCoefficients;
    } else if (1.0 - (*celsius + 273.15) / coefficients->criticalTempK < 0.0) {
        expected = CalculationOutcome::AboveCritical;
    }
    // From 0 K up every gas's density is finite, at most A / B, so NotFinite never comes from
    // the built-in data and every outcome is the one the rules above give.
    if (r.outcome == CalculationOutcome::NotFinite) {
        Fail("NotFinite with the built-in data", gas, temperature, lower);
    }
    if (r.outcome != expected) {
        Fail("outcome out of precedence", gas, temperature, lower);
    }
    if (r.outcome != CalculationOutcome::Computed) {
        if (!noTexts) {
            Fail("texts set without a computed result", gas, temperature, lower);
        }
        return 0;
    }

    if (!IsFixed(r.densityText, 3) || !IsFixed(r.fillingCoefficientText, 2)) {
        Fail("malformed result texts", gas, temperature, lower);
    }
    const double density = std::strtod(r.densityText.c_str(), nullptr);
    const double filling = std::strtod(r.fillingCoefficientText.c_str(), nullptr);
    if (!(density > 0.0) || !(filling > 0.0)) {
        Fail("non-positive result", gas, temperature, lower);
    }
    // Between the critical temperature and 0 K the density runs from A up to A / B, since
    // 0 < B < 1 and 0 <= 1 - T/Tc <= 1.
    if (density < coefficients->coefA - 0.0005) {
        Fail("density below coefficient A", gas, temperature, lower);
    }
    if (density > coefficients->coefA / coefficients->coefB + 0.0005) {
        Fail("density above A / B, the value at 0 K", gas, temperature, lower);
    }
    // Filling = 0.9603 x density; each text rounds by at most half its last digit.
    if (std::abs(filling - 0.9603 * density) > 0.005 + 0.9603 * 0.0005 + 1e-9 * density) {
        Fail("filling coefficient inconsistent with the density", gas, temperature, lower);
    }
    return 0;
}
