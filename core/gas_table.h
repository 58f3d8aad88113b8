// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lgc {

// One gas of the built-in table. Texts are UTF-8 and shown verbatim.
struct GasRecord {
    std::string_view name;
    std::string_view lowerLimitText;   // °C
    std::string_view criticalTempText; // °C, upper limit of the calculation range
    double coefA;                      // g/mL, the density at the critical temperature
    double coefB;
    double exponentN;
    double criticalTempK;
};

struct LiquidRange {
    std::string_view lowerLimitText;
    std::string_view criticalTempText;

    friend bool operator==(const LiquidRange&, const LiquidRange&) = default;
};

struct DensityCoefficients {
    double coefA;
    double coefB;
    double exponentN;
    double criticalTempK;

    friend bool operator==(const DensityCoefficients&, const DensityCoefficients&) = default;
};

inline constexpr std::size_t GasCount = 156;

// The gases in the order the selector lists them; one record per selector entry.
extern const std::array<GasRecord, GasCount> GasTable;

// The selector's texts, in table order.
extern const std::array<std::string_view, GasCount> GasSelectorList;

// Exact match, code unit by code unit: no trimming, case-sensitive.
std::optional<LiquidRange> FindLiquidRange(std::string_view name);
std::optional<DensityCoefficients> FindDensityCoefficients(std::string_view name);

} // namespace lgc
