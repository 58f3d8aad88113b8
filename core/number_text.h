// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lgc {

// Reads a temperature in °C. Accepts an optional sign, digits with an optional decimal point
// ("20", "-196.4", "20.", ".5"), blanks around the number (space, tab, U+3000), and the
// full-width digits, point and signs an input method types, as well as U+2212 minus.
// The value is the double nearest the decimal number, independent of the process locale.
// Anything else fails: exponents, commas, grouping, inf/nan, hex, two signs, inner blanks.
std::optional<double> ParseTemperatureText(std::string_view text);

// The value rounded to `decimals` digits after ".", never in exponent form, independent of the
// process locale. Expects a finite value.
std::string FormatFixed(double value, int decimals);

// The shortest text in the form FormatFixed writes that ParseTemperatureText reads back as the
// same value: "20" for "２０" or " 20 ", "-196.4" for "－１９６．４", "0" for "-0". Expects a
// finite value.
std::string ShortestFixed(double value);

} // namespace lgc
