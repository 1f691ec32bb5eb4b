#pragma once

#include <array>
#include <bit>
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

// Text in a word, its first byte the lowest: stored in that order on any
// machine.
template <typename Word>
void storeText(char* out, Word text) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &text, sizeof text);
    } else {
        for (std::size_t byte = 0; byte < sizeof text; ++byte) {
            out[byte] = static_cast<char>(text >> (8 * byte));
        }
    }
}

// Two decimal digits for each number below 100 as text of two bytes.
inline constexpr std::array<std::uint16_t, 100> digitPairText = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (std::size_t value = 0; value < 100; ++value) {
        pairs.at(value) = static_cast<std::uint16_t>(('0' + value / 10) | ('0' + value % 10) << 8);
    }
    return pairs;
}();
constexpr std::uint64_t twoDigitText(std::uint64_t value) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): below 100
    return digitPairText[value];
}

// A whole number below 100 as two digits.
inline void writeTwoDigits(std::uint32_t value, char* out) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): below 100
    storeText(out, digitPairText[value]);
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

// An amount as writeMoney below writes it, for one the way there leaves:
// zero, one beyond its range, one too near a halfway point, or one rounded up
// into a seventh digit.
TABLE_SERVICE_NOINLINE char* writeOtherMoney(char* to, double amount);

// A double's layout: its 52 bits of mantissa below the biased exponent.
inline constexpr int mantissaBits = 52;
inline constexpr std::int64_t exponentBias = 1023;
// The biased exponent of an amount without its sign.
inline std::int64_t biasedExponent(double magnitude) {
    return static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(magnitude) >> mantissaBits);
}

// Amounts from 2^-99 below 2^100 (about 1.6e-30 to 1.3e30) are scaled to six
// digits in the way below: their first digit's decimal exponent lies from -30
// to 30.
inline constexpr std::int64_t binaryRange = 99;
inline bool withinScaledRange(double magnitude) {
    const std::int64_t biased = biasedExponent(magnitude);
    return biased >= exponentBias - binaryRange && biased <= exponentBias + binaryRange;
}

// An amount scaled to six digits before the point, in fixed point with 20
// bits after it, and the decimal exponent of its first digit.
inline constexpr int fractionBits = 20;
inline constexpr std::uint64_t oneHalf = std::uint64_t{1} << (fractionBits - 1);
struct ScaledAmount {
    std::int64_t exponent = 0;
    std::uint64_t fixedPoint = 0;
};

// For each decimal exponent e from -31 to 31, the least amount of a higher
// exponent, 10^(e + 1), and the factor that scales an amount of exponent e to
// the fixed point, 10^(5 - e) * 2^20: doubles within two roundings of the
// exact powers (exact from 1 to 10^22). Apart, so that each is indexed by the
// exponent alone.
inline constexpr std::int64_t powersFrom = -31;
inline constexpr std::size_t exponentsPowered = 63;
inline constexpr double nearestPowerOfTen(std::int64_t k) {
    constexpr std::int64_t largestExact = 22;
    double exact = 1.0;
    double beyond = 1.0;
    for (std::int64_t each = 0; each < (k < 0 ? -k : k); ++each) {
        (each < largestExact ? exact : beyond) *= 10.0;
    }
    const double power = exact * beyond;
    return k < 0 ? 1.0 / power : power;
}
// The power of ten for each exponent powered, as made by the function given.
template <typename Power>
constexpr std::array<double, exponentsPowered> forEachExponent(Power power) {
    std::array<double, exponentsPowered> powers{};
    for (std::size_t index = 0; index < powers.size(); ++index) {
        powers.at(index) = power(powersFrom + static_cast<std::int64_t>(index));
    }
    return powers;
}
inline constexpr std::array<double, exponentsPowered> nextExponentsFrom =
    forEachExponent([](std::int64_t exponent) { return nearestPowerOfTen(exponent + 1); });
inline constexpr std::array<double, exponentsPowered> scalesToSixDigits =
    forEachExponent([](std::int64_t exponent) { return nearestPowerOfTen(5 - exponent) * 0x1p20; });
inline double nextExponentFrom(std::int64_t exponent) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): from -31 to 31
    return nextExponentsFrom[static_cast<std::size_t>(exponent - powersFrom)];
}
inline double scaleToSixDigits(std::int64_t exponent) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): from -31 to 31
    return scalesToSixDigits[static_cast<std::size_t>(exponent - powersFrom)];
}

// An amount within the range, scaled: off its exact value by three units in
// the last place at most (the power's roundings and the product's), below
// 10^-9, far less than the 2^-20 of the fixed point.
inline ScaledAmount scaledToSixDigits(double magnitude) {
    // The power of two times log10(2) (78913 / 2^18) is the exponent of the
    // first decimal digit or one less, for every power in the range. An
    // amount judged of the exponent above its own lies within a unit in the
    // last place of it, and rounds up to it at six digits either way; one
    // judged of the exponent below scales to a million or more.
    std::int64_t exponent = ((biasedExponent(magnitude) - exponentBias) * 78913) >> 18;
    if (magnitude >= nextExponentFrom(exponent)) {
        ++exponent;
    }
    // Below 2^63: converted as signed, which costs least.
    const auto fixedPoint = static_cast<std::int64_t>(magnitude * scaleToSixDigits(exponent));
    return {exponent, static_cast<std::uint64_t>(fixedPoint)};
}

// Whether the scaled amount lies so near a halfway point that rounding it
// may round the exact amount the other way: its fraction's first 20 bits are
// those of a half or of the point just below it. Elsewhere it rounds as the
// exact amount does, as printf rounds it.
inline bool nearHalfway(std::uint64_t fixedPoint) {
    constexpr std::uint64_t fraction = (std::uint64_t{1} << fractionBits) - 1;
    return ((fixedPoint - (oneHalf - 1)) & fraction) < 2;
}

// An amount rounded to six significant digits: the digits as a whole number
// from 100,000 to 999,999, and the decimal exponent of the first of them.
struct SixDigits {
    std::uint32_t digits = 0;
    std::int64_t exponent = 0;
};

// Six digits as text. Their number times 2^32 / 10^4 (rounded up, so that
// each fraction is a little over its exact value, never under) gives the
// first pair in its upper half and the rest as a fraction in the lower; that
// fraction times 100 gives the next pair, and so on.
inline std::uint64_t sixDigitText(std::uint32_t digits) {
    constexpr std::uint64_t lowerHalf = 0xffffffff;
    const std::uint64_t first = std::uint64_t{digits} * 429497;
    const std::uint64_t second = (first & lowerHalf) * 100;
    const std::uint64_t third = (second & lowerHalf) * 100;
    return twoDigitText(first >> 32) | twoDigitText(second >> 32) << 16 |
           twoDigitText(third >> 32) << 32;
}

// "e-31" to "e+31", as text for each exponent powered.
inline constexpr std::array<std::uint32_t, exponentsPowered> exponentTexts = [] {
    std::array<std::uint32_t, exponentsPowered> texts{};
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const std::int64_t exponent = powersFrom + static_cast<std::int64_t>(index);
        const auto digits = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
        const std::uint64_t sign = exponent < 0 ? std::uint64_t{'-'} : std::uint64_t{'+'};
        texts.at(index) = static_cast<std::uint32_t>('e' | sign << 8 | twoDigitText(digits) << 16);
    }
    return texts;
}();
inline std::uint64_t exponentText(std::int64_t exponent) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): from -31 to 31
    return exponentTexts[static_cast<std::size_t>(exponent - powersFrom)];
}

// Writes six digits as %g does: in fixed notation for exponents from -4 to
// 5, else as d.ddddde+XX; without the zeros a decimal would end in. The text
// is made in words and stored at once, the bytes past its end left there: the
// place has room for them.
inline char* writeSixDigits(bool negative, SixDigits six, char* out) {
    if (negative) {
        *out++ = '-';
    }
    const std::uint64_t text = sixDigitText(six.digits);
    // Up to the last digit that is not a zero (the first never is).
    constexpr std::uint64_t sixZeros = 0x303030303030;
    const std::size_t shown =
        (static_cast<unsigned>(std::bit_width((text - sixZeros) | 1)) + 7) / 8;
    if (six.exponent < 0 && six.exponent >= -4) {
        constexpr std::uint64_t pointAndZeros = 0x3030303030302e30;  // "0.000000"
        storeText(out, pointAndZeros);
        out += 1 - six.exponent;
        storeText(out, text);
        return out + shown;
    }
    // The point after the whole digits, the digits after it moved on one;
    // left out where no digit follows it.
    const bool fixed = six.exponent >= 0 && six.exponent < 6;
    const std::size_t wholeDigits = fixed ? static_cast<std::size_t>(six.exponent) + 1 : 1;
    storeText(out, text);
    out[wholeDigits] = '.';
    storeText(out + wholeDigits + 1, text >> (8 * wholeDigits));
    out += shown <= wholeDigits ? wholeDigits : shown + 1;
    if (fixed) {
        return out;
    }
    storeText(out, exponentText(six.exponent));
    return out + 4;
}

// In the general notation with six significant digits and no trailing zeros
// (printf's %g): 50, 72.5, 0.333333, 2.14748e+10. Inline for the amounts a
// table has; zero, a carry into a seventh digit and the rest apart.
inline char* writeMoney(char* to, double amount) {
    const double magnitude = std::abs(amount);
    if (withinScaledRange(magnitude)) [[likely]] {
        const ScaledAmount scaled = scaledToSixDigits(magnitude);
        const std::uint64_t digits = (scaled.fixedPoint + oneHalf) >> fractionBits;
        if (digits - 100000 < 900000 && !nearHalfway(scaled.fixedPoint)) [[likely]] {
            return writeSixDigits(std::signbit(amount),
                                  {static_cast<std::uint32_t>(digits), scaled.exponent}, to);
        }
    }
    return writeOtherMoney(to, amount);
}
