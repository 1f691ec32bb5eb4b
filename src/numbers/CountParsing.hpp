#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "numbers/DecimalDigits.hpp"

// A count is an optional sign and decimal digits within the int range.

// A count of more than nine digits (leading zeros can make any length a
// count), its sign already taken off; nothing when a byte is no digit or the
// value is outside the int range.
[[nodiscard]] std::optional<int> parseLongCount(std::string_view digits, bool negative);

// A count of one to nine digits, which always fits in an int, its sign
// already taken off; nothing when a byte is no digit.
[[nodiscard]] inline std::optional<int> parseShortCount(std::string_view digits, bool negative) {
    int magnitude = 0;
    for (const char c : digits) {
        const std::uint64_t digit = digitOf(c);
        if (digit >= decimalBase) {
            return std::nullopt;
        }
        magnitude = magnitude * decimalBase + static_cast<int>(digit);
    }
    return negative ? -magnitude : magnitude;
}

// Inline, so that the value stays in registers: requests and counts are the
// words the dialogue reads most.
[[nodiscard]] inline std::optional<int> parseCount(std::string_view word) {
    // Most requests and counts are one digit.
    if (word.size() == 1) {
        const std::uint64_t digit = digitOf(word.front());
        return digit < decimalBase ? std::optional<int>(static_cast<int>(digit)) : std::nullopt;
    }
    if (word.empty()) {
        return std::nullopt;
    }
    // Two bytes at least: a sign leaves one.
    const bool negative = word.front() == '-';
    if (negative || word.front() == '+') {
        word.remove_prefix(1);
    }
    // Nine digits always fit, which is most of what is typed.
    constexpr std::size_t digitsThatFit = 9;
    if (word.size() > digitsThatFit) [[unlikely]] {
        return parseLongCount(word, negative);
    }
    return parseShortCount(word, negative);
}
