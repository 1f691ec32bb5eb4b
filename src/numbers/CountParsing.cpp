/*
 * Accumulates digits in 64 bits, saturating just outside the int range, and judges the range once
 * the sign is applied.
 */
#include "numbers/CountParsing.hpp"

#include <algorithm>
#include <limits>

std::optional<int> parseLongCount(std::string_view digits, bool negative) {
    // One past the largest magnitude an int holds, so that no step can overflow.
    constexpr std::int64_t beyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        const std::uint64_t digit = digitOf(c);
        if (digit >= decimalBase) {
            return std::nullopt;
        }
        // Once capped at 2147483649 the magnitude stays there, while later bytes are still checked
        // as digits.
        magnitude = std::min(magnitude * decimalBase + static_cast<std::int64_t>(digit), beyond);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // A magnitude of 2147483648 passes only when negative.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
