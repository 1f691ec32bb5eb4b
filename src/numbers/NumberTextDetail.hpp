#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/Inlining.hpp"
#include "numbers/DecimalDigits.hpp"

// The pieces of NumberText.hpp's writers. Include that header, not this one.
// The compiler checks each constant below over its whole range, once, in
// NumberTextChecks.cpp.
//
// How an amount is written, and why it is exact
// =============================================
// An amount m (its sign set aside) is written as printf's %g writes it: six
// significant digits, correctly rounded from m's exact binary value, ties to
// even, without the zeros a decimal would end in. The fast path makes those
// six digits with one product and one rounding, in five steps; each names
// the constants it uses.
//
// 1. The first digit's exponent. Where 2^b <= m < 2^(b+1), the exponent E of
//    m's first decimal digit, floor(log10 m), is floor(b log10 2) or one
//    more, since log10 2 < 1. The estimate (b * 78913) >> 18 is exactly
//    floor(b log10 2) for every b of the range, -99 to 99: 78913 / 2^18 is
//    below log10 2 by 7.9e-7, so b * 78913 / 2^18 is within 99 * 7.9e-7 <
//    8e-5 of b log10 2, while every b log10 2 of the range but 0 lies at
//    least 0.004 from an integer (93 log10 2 = 27.9958 comes nearest), and
//    the two have the same floor. exponentEstimateIsExact checks it against
//    exact powers all the same. One
//    comparison with the table nextPowersOfTen, 10^(E+1) within a
//    relative 2^-52, then decides between the two. Where the table's entry
//    is not exact, an m between it and the exact power is judged wrongly,
//    but such an m lies within a relative 2^-52 of a power of ten: judged
//    too high, it scales to just under 100000 and rounds to it, which is its
//    own six-digit rounding too; judged too low, it scales to a million or
//    more and leaves the fast path (step 4).
//
// 2. The scaled product. The fixed point F is m * 10^(5-E) * 2^20 truncated
//    to a whole number: the six digits before the point, 20 bits after it.
//    The factor comes from the table scalesToSixDigits, within a relative
//    2^-52 of the exact 10^(5-E) * 2^20 (powerTablesAreWithinTheirError);
//    the product adds one rounding, a relative 2^-53. The exact value X is
//    below 10^6 * 2^20 < 2^40, so the computed product is within about
//    2^40 * 3 * 2^-53 = 3 * 2^-13 of X: less than one unit of F.
//
// 3. The truncated fixed point. A value within less than one of X truncates
//    to floor(X) - 1, floor(X) or floor(X) + 1: F is off by one unit at most.
//
// 4. The ambiguous values. The six digits are F's whole part, rounded up
//    where its fraction (F's last 20 bits) is at least a half, 2^19. Exactly
//    rounded, they would be X's. The two agree unless F's fraction is 2^19 - 1
//    or 2^19: below those, X's fraction is below a half too; above, it is
//    above. nearHalfway picks out just these two values, and they go to the
//    slow path, which compares m with the halfway point exactly, in whole
//    numbers (NumberText.cpp); so do digits that are not six (a carry into a
//    seventh, or step 1's misjudged exponent).
//
// 5. The digits as text. sixDigitText makes the six digits n, from 100000 to
//    999999, into six bytes with no division: n * c, with c = ceil(2^32 /
//    10^4), holds n / 10^4 (the first pair) in its upper 32 bits and the rest
//    as a binary fraction in its lower 32; that fraction times 100 gives the
//    next pair above bit 32, and again the last. c exceeds 2^32 / 10^4 by
//    d = (c * 10^4 - 2^32) / 10^4, so n * c / 2^32 exceeds n / 10^4 by
//    n * d / 2^32; no pair comes out wrong while that error stays below
//    10^-4, which for every n below a million means 10^6 * (c * 10^4 - 2^32)
//    < 2^32, which the last check of NumberTextChecks.cpp asserts.
//
// Known results used: the floating-point product is correctly rounded (IEEE
// 754, section 4.3); an approximation in integers that detects the values it
// cannot settle and hands them to an exact slow path is the shape of
// Loitsch's Grisu ("Printing Floating-Point Numbers Quickly and Accurately
// with Integers", PLDI 2010), here a fixed-point method with a guard window;
// multiplication by a rounded-up reciprocal is Granlund and Montgomery,
// "Division by Invariant Integers using Multiplication" (1994).
namespace numberText {

// Text in a word, its first byte the lowest, stored byte by byte: the way
// that holds on a machine of either byte order. Its own function, so that
// the tests check it on every machine, whatever storeText takes.
template <typename Word>
constexpr void storeTextByteByByte(char* out, Word text) {
    constexpr int bitsPerByte = 8;
    for (std::size_t byte = 0; byte < sizeof text; ++byte) {
        out[byte] = static_cast<char>(text >> (bitsPerByte * byte));
    }
}

// The same, in one store where the machine's byte order is the text's. GCC
// makes the bytes one by one a loop, or, where it unrolls them, several
// stores of the pieces the word was made of; only a copy of the word is one
// store.
template <typename Word>
void storeText(char* out, Word text) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &text, sizeof text);
    } else {
        storeTextByteByByte(out, text);
    }
}

// Two decimal digits for each number below 100 as text of two bytes.
inline constexpr std::uint32_t hundred = decimalBase * decimalBase;
inline constexpr std::size_t digitPairs = hundred;
inline constexpr std::array<std::uint16_t, digitPairs> digitPairText = [] {
    constexpr int secondByte = 8;
    std::array<std::uint16_t, digitPairs> pairs{};
    for (std::size_t value = 0; value < digitPairs; ++value) {
        pairs.at(value) = static_cast<std::uint16_t>(('0' + value / decimalBase) |
                                                     ('0' + value % decimalBase) << secondByte);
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
inline constexpr std::uint32_t tenThousand = 10000;
inline char* writeBelowTenThousand(std::uint32_t value, char* out) {
    constexpr std::uint32_t thousand = hundred * decimalBase;
    if (value < decimalBase) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (value < hundred) {
        writeTwoDigits(value, out);
        return out + 2;
    }
    const std::uint32_t high = value / hundred;
    const std::uint32_t low = value - high * hundred;
    if (value < thousand) {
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

// An amount as writeGeneral writes it, for one its fast path leaves: zero, one
// beyond its range, one too near a halfway point, or one rounded up into a
// seventh digit.
TABLE_SERVICE_NOINLINE char* writeOtherGeneral(char* to, double amount);

// A double's layout: its 52 bits of mantissa (the leading bit implied) below
// the biased exponent.
inline constexpr int mantissaBits = std::numeric_limits<double>::digits - 1;
inline constexpr std::int64_t exponentBias = std::numeric_limits<double>::max_exponent - 1;
// The biased exponent of an amount without its sign.
constexpr std::int64_t biasedExponent(double magnitude) {
    return static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(magnitude) >> mantissaBits);
}
// The whole-number mantissa of a normal amount, its implicit leading bit
// included: the amount is it times 2^(biasedExponent - exponentBias - 52).
constexpr std::uint64_t mantissaOf(double magnitude) {
    constexpr std::uint64_t leadingBit = std::uint64_t{1} << mantissaBits;
    return (std::bit_cast<std::uint64_t>(magnitude) & (leadingBit - 1)) | leadingBit;
}

// Amounts from 2^-99 below 2^100 (about 1.6e-30 to 1.3e30) are on the fast
// path: their first digit's decimal exponent lies from -30 to 30.
inline constexpr std::int64_t binaryRange = 99;
inline bool withinScaledRange(double magnitude) {
    const std::int64_t biased = biasedExponent(magnitude);
    return biased >= exponentBias - binaryRange && biased <= exponentBias + binaryRange;
}

// Step 1's estimate of the first digit's decimal exponent, from the power of
// two: floor(b * log10 2) for b from -99 to 99.
inline constexpr std::int64_t log10Of2Numerator = 78913;
inline constexpr int log10Of2Shift = 18;
constexpr std::int64_t exponentEstimate(std::int64_t powerOfTwo) {
    return (powerOfTwo * log10Of2Numerator) >> log10Of2Shift;  // arithmetic: rounds down
}

// The amount scaled to six digits before the point, in fixed point with 20
// bits after it, and the decimal exponent of its first digit.
inline constexpr int fractionBits = 20;
inline constexpr std::uint64_t oneHalf = std::uint64_t{1} << (fractionBits - 1);
struct ScaledAmount {
    std::int64_t exponent = 0;
    std::uint64_t fixedPoint = 0;
};

// For each decimal exponent e from -31 to 31, the least amount of a higher
// exponent, 10^(e + 1), and the factor that scales an amount of exponent e to
// the fixed point, 10^(5 - e) * 2^20: doubles within a relative 2^-52 of the
// exact powers (exact from 1 to 10^22). Apart, so that each is indexed by the
// exponent alone.
inline constexpr std::int64_t powersFrom = -31;
inline constexpr std::int64_t powersTo = 31;
inline constexpr std::size_t powerTableSize = powersTo - powersFrom + 1;
inline constexpr std::int64_t sixDigitsExponent = 5;  // of the first of six digits before the point
// 10^k, exact up to 10^22; beyond, a product of two exact powers, rounded
// once, or the reciprocal of a power, rounded twice: within a relative 2^-52.
inline constexpr double nearestPowerOfTen(std::int64_t k) {
    constexpr std::int64_t largestExact = 22;
    double exact = 1.0;
    double beyond = 1.0;
    for (std::int64_t each = 0; each < (k < 0 ? -k : k); ++each) {
        (each < largestExact ? exact : beyond) *= decimalBase;
    }
    const double power = exact * beyond;
    return k < 0 ? 1.0 / power : power;
}
// The power of ten for each exponent powered, as made by the function given.
template <typename Power>
constexpr std::array<double, powerTableSize> forEachExponent(Power power) {
    std::array<double, powerTableSize> powers{};
    for (std::size_t index = 0; index < powers.size(); ++index) {
        powers.at(index) = power(powersFrom + static_cast<std::int64_t>(index));
    }
    return powers;
}
inline constexpr double twoToTheFractionBits = std::uint64_t{1} << fractionBits;
inline constexpr std::array<double, powerTableSize> nextPowersOfTen =
    forEachExponent([](std::int64_t exponent) { return nearestPowerOfTen(exponent + 1); });
inline constexpr std::array<double, powerTableSize> scalesToSixDigits =
    forEachExponent([](std::int64_t exponent) {
        return nearestPowerOfTen(sixDigitsExponent - exponent) * twoToTheFractionBits;
    });
inline double nextPowerOfTen(std::int64_t exponent) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): from -31 to 31
    return nextPowersOfTen[static_cast<std::size_t>(exponent - powersFrom)];
}
inline double scaleToSixDigits(std::int64_t exponent) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): from -31 to 31
    return scalesToSixDigits[static_cast<std::size_t>(exponent - powersFrom)];
}

// Steps 1 to 3 for an amount within the range.
inline ScaledAmount scaledToSixDigits(double magnitude) {
    std::int64_t exponent = exponentEstimate(biasedExponent(magnitude) - exponentBias);
    if (magnitude >= nextPowerOfTen(exponent)) {
        ++exponent;
    }
    // Below 2^63: converted as signed, which costs least.
    const auto fixedPoint = static_cast<std::int64_t>(magnitude * scaleToSixDigits(exponent));
    return {exponent, static_cast<std::uint64_t>(fixedPoint)};
}

// Step 4: whether the fixed point's fraction is one of the two values at
// which rounding it may round the exact amount the other way, a half or the
// point just below it.
constexpr bool nearHalfway(std::uint64_t fixedPoint) {
    constexpr std::uint64_t fraction = (std::uint64_t{1} << fractionBits) - 1;
    constexpr std::uint64_t ambiguousValues = 2;
    return ((fixedPoint - (oneHalf - 1)) & fraction) < ambiguousValues;
}

// An amount rounded to six significant digits: the digits as a whole number
// from 100,000 to 999,999, and the decimal exponent of the first of them.
inline constexpr std::uint64_t smallestSixDigits = 100000;
inline constexpr std::uint64_t oneMillion = 1000000;
struct SixDigits {
    std::uint32_t digits = 0;
    std::int64_t exponent = 0;
};

// Step 5: six digits as text, with no division.
inline constexpr int pairShift = 32;
inline constexpr std::uint64_t digitPairsReciprocal =
    ((std::uint64_t{1} << pairShift) + tenThousand - 1) / tenThousand;  // ceil(2^32 / 10^4)
inline std::uint64_t sixDigitText(std::uint32_t digits) {
    constexpr std::uint64_t lowerHalf = (std::uint64_t{1} << pairShift) - 1;
    constexpr int pairBits = 16;
    const std::uint64_t first = std::uint64_t{digits} * digitPairsReciprocal;
    const std::uint64_t second = (first & lowerHalf) * hundred;
    const std::uint64_t third = (second & lowerHalf) * hundred;
    return twoDigitText(first >> pairShift) | twoDigitText(second >> pairShift) << pairBits |
           twoDigitText(third >> pairShift) << (2 * pairBits);
}

// "e-31" to "e+31", as text for each exponent powered.
inline constexpr std::array<std::uint32_t, powerTableSize> exponentTexts = [] {
    constexpr int signByte = 8;
    constexpr int digitsByte = 16;
    std::array<std::uint32_t, powerTableSize> texts{};
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const std::int64_t exponent = powersFrom + static_cast<std::int64_t>(index);
        const auto digits = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
        const std::uint64_t sign = exponent < 0 ? std::uint64_t{'-'} : std::uint64_t{'+'};
        texts.at(index) =
            static_cast<std::uint32_t>('e' | sign << signByte | twoDigitText(digits) << digitsByte);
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
// place has space for them.
inline char* writeSixDigits(bool negative, SixDigits six, char* out) {
    constexpr std::int64_t leastFixedExponent = -4;
    constexpr int bitsPerByte = 8;
    if (negative) {
        *out++ = '-';
    }
    const std::uint64_t text = sixDigitText(six.digits);
    // Up to the last digit that is not a zero (the first never is).
    constexpr std::uint64_t sixZeros = 0x303030303030;
    const std::size_t shown =
        (static_cast<unsigned>(std::bit_width((text - sixZeros) | 1)) + bitsPerByte - 1) /
        bitsPerByte;
    if (six.exponent < 0 && six.exponent >= leastFixedExponent) {
        constexpr std::uint64_t pointAndZeros = 0x3030303030302e30;  // "0.000000"
        storeText(out, pointAndZeros);
        out += 1 - six.exponent;
        storeText(out, text);
        return out + shown;
    }
    // The point after the whole digits, the digits after it moved on one;
    // left out where no digit follows it.
    const bool fixed = six.exponent >= 0 && six.exponent <= sixDigitsExponent;
    const std::size_t wholeDigits = fixed ? static_cast<std::size_t>(six.exponent) + 1 : 1;
    storeText(out, text);
    out[wholeDigits] = '.';
    storeText(out + wholeDigits + 1, text >> (bitsPerByte * wholeDigits));
    out += shown <= wholeDigits ? wholeDigits : shown + 1;
    if (fixed) {
        return out;
    }
    storeText(out, exponentText(six.exponent));
    return out + 4;
}

}  // namespace numberText
