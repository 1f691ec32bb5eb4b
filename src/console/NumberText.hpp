#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>

// Numbers as the output stream writes them by default, made without the
// stream's locale machinery, straight into the place given, which must have
// room for longestNumberText bytes; each gives the end of what it wrote.
inline constexpr std::size_t longestNumberText = 32;

// In decimal, with a minus sign when negative. Inline: counts are short, and
// the call would cost more than the digits.
inline char* writeCount(char* to, std::int64_t count) {
    return std::to_chars(to, to + longestNumberText, count).ptr;
}
// In the general notation with six significant digits and no trailing zeros
// (printf's %g): 50, 72.5, 0.333333, 2.14748e+10.
char* writeMoney(char* to, double amount);
