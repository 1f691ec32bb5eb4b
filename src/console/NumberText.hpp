#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "console/Inlining.hpp"

// Numbers as the output stream writes them by default, made without the
// stream's locale machinery, straight into the place given, which must have
// room for longestNumberText bytes; each gives the end of what it wrote.
// writeCount and writeMoney are inline for the numbers a table mostly shows,
// from the small pieces below; the other numbers are made out of line.
inline constexpr std::size_t longestNumberText = 32;

// Two decimal digits for each number below 100: "00", "01", ... "99".
inline constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t value = 0; value < 100; ++value) {
        pairs.at(2 * value) = static_cast<char>('0' + value / 10);
        pairs.at(2 * value + 1) = static_cast<char>('0' + value % 10);
    }
    return pairs;
}();

// A whole number below 100 as two digits.
inline void writeTwoDigits(std::uint32_t value, char* out) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): below 100
    std::memcpy(out, &digitPairs[2 * std::size_t{value}], 2);
}

// A whole number below 10,000 in decimal, by pairs of digits: shorter than
// the general conversion, which first counts the digits.
inline char* writeBelowTenThousand(std::uint32_t value, char* out) {
    if (value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (value < 100) {
        writeTwoDigits(value, out);
        return out + 2;
    }
    const std::uint32_t high = value / 100;
    const std::uint32_t low = value - high * 100;
    if (value < 1000) {
        *out = static_cast<char>('0' + high);
        writeTwoDigits(low, out + 1);
        return out + 3;
    }
    writeTwoDigits(high, out);
    writeTwoDigits(low, out + 2);
    return out + 4;
}

// A count that is negative or of more than four digits, in decimal.
char* writeOtherCount(char* to, std::int64_t count);

// In decimal, with a minus sign when negative. Inline for the short counts a
// table mostly has: the call would cost more than their digits.
inline char* writeCount(char* to, std::int64_t count) {
    if (count >= 0 && count < 10000) {
        return writeBelowTenThousand(static_cast<std::uint32_t>(count), to);
    }
    return writeOtherCount(to, count);
}

// An amount as writeMoney below writes it, for one of any size or one not
// within rounding of whole cents.
TABLE_SERVICE_APART char* writeOtherMoney(char* to, double amount);

// The same for an amount within rounding of a whole number of cents from a
// million below 2^31 (bills from 10,000 to about 21 million), given both.
char* writeManyCents(char* to, double amount, std::uint32_t cents);

// A whole number of cents below a million, without the zeros a decimal would
// end in: 1250 is "12.5", 5 is "0.05", 300 is "3". In 32 bits, where dividing
// by a constant costs least.
inline char* writeCents(bool negative, std::uint32_t cents, char* out) {
    if (negative) {
        *out++ = '-';
    }
    const std::uint32_t whole = cents / 100;
    const std::uint32_t fraction = cents - whole * 100;
    out = writeBelowTenThousand(whole, out);
    if (fraction != 0) {
        *out = '.';
        writeTwoDigits(fraction, out + 1);
        out += fraction % 10 == 0 ? 2 : 3;
    }
    return out;
}

// The whole number nearest a value from 0 below 2^31, and how far the value
// lies from it; both exact, with no rounding on the way.
inline constexpr double nearestWholeLimit = 2147483648.0;
struct NearestWhole {
    std::uint32_t whole = 0;
    double distance = 0.0;
};
inline NearestWhole nearestWhole(double value) {
    const auto below = static_cast<std::uint32_t>(value);
    const double above = value - below;
    return above >= 0.5 ? NearestWhole{below + 1, 1.0 - above} : NearestWhole{below, above};
}

// In the general notation with six significant digits and no trailing zeros
// (printf's %g): 50, 72.5, 0.333333, 2.14748e+10. Inline for a bill in whole
// cents that six digits show in full, which most bills are.
inline char* writeMoney(char* to, double amount) {
    // A bill in whole cents is written from its number of cents. The double
    // lies far closer to that decimal than to any point where six digits
    // round the other way, so the general notation gives the same digits.
    constexpr std::uint32_t sixDigitsOfCents = 1000000;
    const double cents = std::abs(amount) * 100.0;
    if (cents < nearestWholeLimit) {
        const NearestWhole nearest = nearestWhole(cents);
        if (nearest.distance <= cents * 1e-9) {
            return nearest.whole < sixDigitsOfCents
                       ? writeCents(std::signbit(amount), nearest.whole, to)
                       : writeManyCents(to, amount, nearest.whole);
        }
    }
    return writeOtherMoney(to, amount);
}
