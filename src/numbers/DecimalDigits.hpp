#pragma once

#include <cstdint>
#include <string_view>

// Decimal digits, as the program reads and writes them: the one base and the
// one digit test.
inline constexpr int decimalBase = 10;

// The digit a byte is, or a value above 9 for any other byte: the point less
// '0', for instance, wraps to a large number. A byte is a digit where this is
// below decimalBase.
constexpr std::uint64_t digitOf(char c) {
    return static_cast<unsigned char>(c) - std::uint64_t{'0'};
}

// Hands the decimal digits of a number that is not negative to `put`, one
// at a time as text, the first first: for text made at compile time.
template <typename Put>
constexpr void putDecimal(const Put& put, int number) {
    int power = 1;  // of ten, the first digit's
    while (number / power >= decimalBase) {
        power *= decimalBase;
    }
    for (; power > 0; power /= decimalBase) {
        const char digit = static_cast<char>('0' + number / power % decimalBase);
        put(std::string_view(&digit, 1));
    }
}
