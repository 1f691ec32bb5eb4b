#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// The digits of a count longer than nine (leading zeros can make any length a
// count), as a magnitude; nothing when it has a byte that is no digit, and at
// most the largest int plus two, however large it is.
[[nodiscard]] std::optional<std::int64_t> magnitudeOfManyDigits(std::string_view digits);

// A count is an optional sign and decimal digits within the int range.
// Inline, so that the value stays in registers: requests and counts are the
// words the dialogue reads most.
[[nodiscard]] inline std::optional<int> parseCount(std::string_view word) {
    if (word.empty()) {
        return std::nullopt;
    }
    const bool negative = word.front() == '-';
    if (negative || word.front() == '+') {
        word.remove_prefix(1);
        if (word.empty()) {
            return std::nullopt;
        }
    }
    // Nine digits always fit in an int, which is most of what is typed.
    constexpr std::size_t digitsThatFit = 9;
    if (word.size() <= digitsThatFit) {
        int magnitude = 0;
        for (const char c : word) {
            const auto digit = static_cast<unsigned char>(c - '0');
            if (digit > 9) {
                return std::nullopt;
            }
            magnitude = magnitude * 10 + digit;
        }
        return negative ? -magnitude : magnitude;
    }
    const std::optional<std::int64_t> magnitude = magnitudeOfManyDigits(word);
    if (!magnitude) {
        return std::nullopt;
    }
    const std::int64_t value = negative ? -*magnitude : *magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// A payment is an optional sign, decimal digits with an optional point and an
// optional exponent. It takes the nearest double; one too large for a double
// is refused, one too small rounds to zero or the nearest tiny value.
[[nodiscard]] std::optional<double> parsePayment(std::string_view word);

// The same, converted by the C library alone: the way taken, for all but the
// short decimals, where the standard library has no from_chars for double.
// Open here so that both ways are tested on every library.
[[nodiscard]] std::optional<double> parsePaymentPortably(std::string_view word);
