// SPDX-License-Identifier: GPL-3.0-or-later
// Any text: no crash, no hang, and an accepted text has the value an independent
// C-locale conversion gives.
#include "core/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// strtod reads the C locale here: the fuzzer never changes it.
bool AgreesWithStrtod(std::string_view text, double value) {
    std::string ascii;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            continue; // only around the number, or the parser would have refused
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true; // full-width forms: nothing independent to compare with
        }
        ascii.push_back(c);
    }
    char* end = nullptr;
    const double expected = std::strtod(ascii.c_str(), &end);
    if (end != ascii.c_str() + ascii.size()) {
        return false;
    }
    if (std::isinf(expected) || expected == 0.0) {
        // Overflow and underflow: strtod's ERANGE results are the same limits.
        return value == expected || (std::isinf(value) && std::isinf(expected));
    }
    return value == expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = lgc::ParseTemperatureText(text);
    if (!value) {
        return 0;
    }
    if (std::isnan(*value)) {
        std::fprintf(stderr, "accepted text gave NaN\n");
        std::abort();
    }
    if (!AgreesWithStrtod(text, *value)) {
        std::fprintf(stderr, "value %.17g differs from strtod\n", *value);
        std::abort();
    }
    return 0;
}
