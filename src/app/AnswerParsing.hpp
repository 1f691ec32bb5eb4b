#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// The digits of a count too long for parseCount's own loop (leading zeros
// can make any length a count), as a magnitude; nothing when it has a byte
// that is no digit, or the largest int plus two when it is larger still.
[[nodiscard]] std::optional<std::int64_t> magnitudeOfManyDigits(std::string_view digits);

// A count is an optional sign and decimal digits within the int range.
// Inline, so that the value stays in registers: requests and counts are the
// words the dialogue reads most.
[[nodiscard]] inline std::optional<int> parseCount(std::string_view word) {
    const bool negative = word.starts_with('-');
    if (negative || word.starts_with('+')) {
        word.remove_prefix(1);
    }
    if (word.empty()) {
        return std::nullopt;
    }
    // Eighteen digits cannot overflow 64 bits.
    constexpr std::size_t digitsSafe = 18;
    std::int64_t magnitude = 0;
    if (word.size() <= digitsSafe) {
        for (const char c : word) {
            const auto digit = static_cast<unsigned char>(c - '0');
            if (digit > 9) {
                return std::nullopt;
            }
            magnitude = magnitude * 10 + digit;
        }
    } else {
        const std::optional<std::int64_t> many = magnitudeOfManyDigits(word);
        if (!many) {
            return std::nullopt;
        }
        magnitude = *many;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// A payment is an optional sign, decimal digits with an optional point and an
// optional exponent. It takes the nearest double; one too large for a double
// is refused, one too small rounds to zero or the nearest tiny value.
[[nodiscard]] std::optional<double> parsePayment(std::string_view word);

// The same, converted by the C library alone: the way taken where the standard
// library has no from_chars for double. Open here so that both ways are tested
// on every library.
[[nodiscard]] std::optional<double> parsePaymentPortably(std::string_view word);
