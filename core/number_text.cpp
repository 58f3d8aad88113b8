// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace lgc {
namespace {

// Code points a Chinese input method types in place of ASCII, as UTF-8.
constexpr std::string_view IdeographicSpace = "\u3000";
constexpr std::string_view FullwidthDigitZero = "\uFF10";
constexpr std::string_view FullwidthFullStop = "\uFF0E";
constexpr std::string_view FullwidthHyphenMinus = "\uFF0D";
constexpr std::string_view FullwidthPlus = "\uFF0B";
constexpr std::string_view MinusSign = "\u2212";

bool StartsWithBlank(std::string_view s, std::size_t& length) {
    if (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        length = 1;
        return true;
    }
    if (s.starts_with(IdeographicSpace)) {
        length = IdeographicSpace.size();
        return true;
    }
    return false;
}

bool EndsWithBlank(std::string_view s, std::size_t& length) {
    if (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        length = 1;
        return true;
    }
    if (s.ends_with(IdeographicSpace)) {
        length = IdeographicSpace.size();
        return true;
    }
    return false;
}

std::string_view TrimBlanks(std::string_view s) {
    std::size_t n = 0;
    while (StartsWithBlank(s, n)) {
        s.remove_prefix(n);
    }
    while (EndsWithBlank(s, n)) {
        s.remove_suffix(n);
    }
    return s;
}

// Maps the full-width forms to ASCII; nullopt on any other non-ASCII text.
std::optional<std::string> ToAscii(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.front());
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            s.remove_prefix(1);
            continue;
        }
        // Full-width digits are U+FF10..U+FF19: EF BC 90..99.
        if (s.size() >= 3 && s.substr(0, 2) == FullwidthDigitZero.substr(0, 2)) {
            const auto last = static_cast<unsigned char>(s[2]);
            const auto zeroLast = static_cast<unsigned char>(FullwidthDigitZero[2]);
            if (last >= zeroLast && last <= zeroLast + 9) {
                out.push_back(static_cast<char>('0' + (last - zeroLast)));
                s.remove_prefix(3);
                continue;
            }
        }
        if (s.starts_with(FullwidthFullStop)) {
            out.push_back('.');
            s.remove_prefix(FullwidthFullStop.size());
        } else if (s.starts_with(FullwidthHyphenMinus)) {
            out.push_back('-');
            s.remove_prefix(FullwidthHyphenMinus.size());
        } else if (s.starts_with(MinusSign)) {
            out.push_back('-');
            s.remove_prefix(MinusSign.size());
        } else if (s.starts_with(FullwidthPlus)) {
            out.push_back('+');
            s.remove_prefix(FullwidthPlus.size());
        } else {
            return std::nullopt;
        }
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// sign? (digits ("." digits?)? | "." digits)
bool IsDecimalNumber(std::string_view s) {
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        s.remove_prefix(1);
    }
    std::size_t digits = 0;
    bool point = false;
    for (const char c : s) {
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

} // namespace

std::optional<double> ParseTemperatureText(std::string_view text) {
    const std::optional<std::string> ascii = ToAscii(TrimBlanks(text));
    if (!ascii || !IsDecimalNumber(*ascii)) {
        return std::nullopt;
    }
    std::string_view number = *ascii;
    const bool negative = number.front() == '-';
    if (number.front() == '+') {
        number.remove_prefix(1); // from_chars takes no plus sign
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // The nearest double of a number this far out: infinity when its integer part has a
        // non-zero digit (no finite double is that large), otherwise zero.
        const std::string_view integerPart = number.substr(0, number.find('.'));
        const bool huge = integerPart.find_first_of("123456789") != std::string_view::npos;
        const double magnitude = huge ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

std::string FormatFixed(double value, int decimals) {
    if (decimals < 0) {
        decimals = 0;
    }
    // Room for the largest double in full: sign, 309 digits, the point and the decimals.
    std::string text(std::numeric_limits<double>::max_exponent10 + 4 + decimals, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    // A negative value that rounds to zero reads as zero, not "-0.000".
    if (text.size() > 1 && text.front() == '-' &&
        text.find_first_of("123456789") == std::string::npos && std::isfinite(value)) {
        text.erase(0, 1);
    }
    return text;
}

std::string ShortestFixed(double value) {
    // Without a precision, to_chars writes the fewest digits that read back as the same double.
    std::string text(std::numeric_limits<double>::max_exponent10 -
                         std::numeric_limits<double>::min_exponent10 + 32,
                     '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text == "-0" ? "0" : text;
}

} // namespace lgc
