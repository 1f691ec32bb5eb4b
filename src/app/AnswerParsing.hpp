#pragma once

#include <optional>
#include <string_view>

// A count of more than nine digits (leading zeros can make any length a
// count), its sign already taken off; nothing when a byte is no digit or the
// value is outside the int range.
[[nodiscard]] std::optional<int> parseLongCount(std::string_view digits, bool negative);

// A count is an optional sign and decimal digits within the int range.
// Inline, so that the value stays in registers: requests and counts are the
// words the dialogue reads most.
[[nodiscard]] inline std::optional<int> parseCount(std::string_view word) {
    // Most requests and counts are one digit.
    if (word.size() == 1) {
        const auto digit = static_cast<unsigned char>(word.front() - '0');
        return digit <= 9 ? std::optional<int>(digit) : std::nullopt;
    }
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
    if (word.size() > digitsThatFit) [[unlikely]] {
        return parseLongCount(word, negative);
    }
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

// A payment is an optional sign, decimal digits with an optional point and an
// optional exponent. It takes the nearest double; one too large for a double
// is refused, one too small rounds to zero or the nearest tiny value.
[[nodiscard]] std::optional<double> parsePayment(std::string_view word);

// The same, converted by the C library alone: the way taken, for all but the
// short decimals, where the standard library has no from_chars for double.
// Open here so that both ways are tested on every library.
[[nodiscard]] std::optional<double> parsePaymentPortably(std::string_view word);
