#pragma once

#include <cstdint>

// Decimal digits, as the program reads and writes them: the one base and the
// one digit test.
inline constexpr int decimalBase = 10;

// The digit a byte is, or a value above 9 for any other byte: the point less
// '0', for instance, wraps to a large number. A byte is a digit where this is
// below decimalBase.
constexpr std::uint64_t digitOf(char c) {
    return static_cast<unsigned char>(c) - std::uint64_t{'0'};
}
