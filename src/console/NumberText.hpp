#pragma once

#include <charconv>
#include <cmath>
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
// The same, for an amount of any size or one not within rounding of whole
// cents.
char* writeOtherMoney(char* to, double amount);

// A whole number below 10,000 in decimal, digit by digit: shorter than the
// general conversion, which first counts the digits.
inline char* writeBelowTenThousand(std::uint32_t value, char* out) {
    if (value >= 10) {
        if (value >= 100) {
            if (value >= 1000) {
                *out++ = static_cast<char>('0' + value / 1000);
            }
            *out++ = static_cast<char>('0' + value / 100 % 10);
        }
        *out++ = static_cast<char>('0' + value / 10 % 10);
    }
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

// A whole number of cents below a million, without the zeros a decimal would
// end in: 1250 is "12.5", 5 is "0.05", 300 is "3". In 32 bits, where dividing
// by a constant costs least.
inline char* writeCents(bool negative, std::uint32_t cents, char* out) {
    if (negative) {
        *out++ = '-';
    }
    out = writeBelowTenThousand(cents / 100, out);
    const std::uint32_t fraction = cents % 100;
    if (fraction != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            *out++ = static_cast<char>('0' + fraction % 10);
        }
    }
    return out;
}

// In the general notation with six significant digits and no trailing zeros
// (printf's %g): 50, 72.5, 0.333333, 2.14748e+10. Inline for a bill in whole
// cents that six digits show in full, which most bills are.
inline char* writeMoney(char* to, double amount) {
    // Such a bill is written from its whole number of cents. The double lies
    // far closer to that decimal than to any point where six digits round the
    // other way, so the general notation gives the same digits.
    const double cents = std::abs(amount) * 100.0;
    if (cents < 999999.5) {
        const auto roundedCents = static_cast<std::uint32_t>(cents + 0.5);
        const auto wholeCents = static_cast<double>(roundedCents);
        if (std::abs(cents - wholeCents) <= wholeCents * 1e-9) {
            return writeCents(std::signbit(amount), roundedCents, to);
        }
    }
    return writeOtherMoney(to, amount);
}
