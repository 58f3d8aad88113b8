// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lgc {

inline constexpr std::size_t MaxTableRows = 10000;
inline constexpr int MaxTableDecimals = 6;
inline constexpr double MaxTableMagnitude = 1e9; // °C; far beyond any gas, within exact steps

enum class TableArgument { From, To, Step };

enum class TableProblem {
    None,
    NotANumber,      // `argument` is not read as a temperature
    TooManyDecimals, // `argument` has more than MaxTableDecimals decimals
    OutOfRange,      // `argument` lies beyond MaxTableMagnitude
    StepNotPositive,
    ToBelowFrom,
    TooManyRows, // more than MaxTableRows; `requestedRows` says how many
};

struct FillingTable {
    TableProblem problem = TableProblem::None;
    TableArgument argument = TableArgument::From;
    double requestedRows = 0;

    // Without a problem: the header and one row per computed temperature, as CSV.
    std::string csv;
    std::size_t rows = 0;
    std::string lastTemperatureText; // of the last row written
    // Computed when every temperature computed; otherwise how the first one that did not ended,
    // and its temperature. No row follows it.
    CalculationOutcome end = CalculationOutcome::Computed;
    std::string endTemperatureText;
};

// A filling chart of one gas from `fromText` to `toText` in steps of `stepText` (°C, each read as
// the temperature box reads it). Each row's temperature is written with as many decimals as the
// three arguments need and computed from that text, so a row shows what the window shows for
// it.
FillingTable MakeFillingTable(std::string_view gasName, std::string_view fromText,
                              std::string_view toText, std::string_view stepText);

} // namespace lgc
