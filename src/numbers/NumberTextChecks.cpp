// The compiler's checks of the number writer's constants (NumberTextDetail.hpp,
// whose comment gives the proof they check), each over its whole range.
// Compiled once, here, rather than in every file that writes a number; each
// check is split over ranges small enough for any compiler's limit on
// constant evaluation: the static checks hold clang to 100,000 steps, MSVC's
// default (clang's own is 1,048,576).
#include <array>
#include <compare>
#include <cstdint>

#include "numbers/BigWholeNumber.hpp"
#include "numbers/NumberText.hpp"

namespace numberText::checks {

// Step 1: the estimate is floor(b log10 2), the largest k with 10^k <= 2^b,
// for every b from -99 to 99, checked a range of b at a time.
// 2^b against 10^tens, both made whole by the negative powers' factors.
constexpr std::strong_ordering powerOfTwoAgainstTen(std::int64_t b, std::int64_t tens) {
    BigWholeNumber two(1);
    BigWholeNumber ten(1);
    (b >= 0 ? two : ten).shiftLeft(static_cast<int>(b >= 0 ? b : -b));
    (tens >= 0 ? ten : two).timesPowerOfTen(static_cast<int>(tens >= 0 ? tens : -tens));
    return two <=> ten;
}
constexpr bool exponentEstimateIsExact(std::int64_t from, std::int64_t to) {
    for (std::int64_t b = from; b <= to; ++b) {
        const std::int64_t k = exponentEstimate(b);
        if (powerOfTwoAgainstTen(b, k) == std::strong_ordering::less ||
            powerOfTwoAgainstTen(b, k + 1) != std::strong_ordering::less) {
            return false;
        }
    }
    return true;
}
inline constexpr std::int64_t binaryPart = 40;  // of the range, each check's
static_assert(exponentEstimateIsExact(-binaryRange, -binaryRange + binaryPart - 1));
static_assert(exponentEstimateIsExact(-binaryRange + binaryPart,
                                      -binaryRange + 2 * binaryPart - 1));
static_assert(exponentEstimateIsExact(-binaryRange + 2 * binaryPart, binaryRange - 2 * binaryPart));
static_assert(exponentEstimateIsExact(binaryRange - 2 * binaryPart + 1, binaryRange - binaryPart));
static_assert(exponentEstimateIsExact(binaryRange - binaryPart + 1, binaryRange));
// Step 1's exponents, and one above them, are all in the tables.
static_assert(exponentEstimate(-binaryRange) >= powersFrom &&
              exponentEstimate(binaryRange) + 1 <= powersTo);

// Whether the double is within a relative 2^-52 of 10^tens * 2^twos,
// exactly: with the double m * 2^q and the power P, |m * 2^q - P| * 2^52 <= P,
// both sides made whole by the negative powers' factors.
constexpr bool withinRelativeError(double value, std::int64_t tens, std::int64_t twos) {
    const std::uint64_t mantissa = mantissaOf(value);
    const std::int64_t q = biasedExponent(value) - exponentBias - mantissaBits;
    const std::int64_t least = q < twos ? q : twos;  // both sides divided by 2^least
    BigWholeNumber computed(mantissa);
    BigWholeNumber exact(1);
    computed.shiftLeft(static_cast<int>(q - least));
    exact.shiftLeft(static_cast<int>(twos - least));
    if (tens >= 0) {
        exact.timesPowerOfTen(static_cast<int>(tens));
    } else {
        computed.timesPowerOfTen(static_cast<int>(-tens));
    }
    return distance(computed, exact).shiftLeft(mantissaBits) <= exact;
}
constexpr bool powerTablesAreWithinTheirError(std::int64_t from, std::int64_t to) {
    for (std::int64_t e = from; e <= to; ++e) {
        const auto index = static_cast<std::size_t>(e - powersFrom);
        if (!withinRelativeError(nextPowersOfTen.at(index), e + 1, 0) ||
            !withinRelativeError(scalesToSixDigits.at(index), sixDigitsExponent - e,
                                 fractionBits)) {
            return false;
        }
    }
    return true;
}
inline constexpr std::int64_t powersPart = 8;  // exponents, each check's
static_assert(powerTablesAreWithinTheirError(powersFrom, powersFrom + powersPart - 1));
static_assert(powerTablesAreWithinTheirError(powersFrom + powersPart,
                                             powersFrom + 2 * powersPart - 1));
static_assert(powerTablesAreWithinTheirError(powersFrom + 2 * powersPart,
                                             powersFrom + 3 * powersPart - 1));
static_assert(powerTablesAreWithinTheirError(powersFrom + 3 * powersPart,
                                             powersTo - 3 * powersPart));
static_assert(powerTablesAreWithinTheirError(powersTo - 3 * powersPart + 1,
                                             powersTo - 2 * powersPart));
static_assert(powerTablesAreWithinTheirError(powersTo - 2 * powersPart + 1, powersTo - powersPart));
static_assert(powerTablesAreWithinTheirError(powersTo - powersPart + 1, powersTo));

// Step 2: a fixed point below 2^40, off by the table's ulp and the product's
// rounding (three halves of 2^-52 at most), is off by less than one unit.
inline constexpr int fixedPointBits = 40;
static_assert(oneMillion << fractionBits < std::uint64_t{1} << fixedPointBits);
static_assert(3 * (std::uint64_t{1} << fixedPointBits) < std::uint64_t{1} << (mantissaBits + 1));

// Step 4: nearHalfway picks out exactly the fractions 2^19 - 1 and 2^19,
// whatever the whole part: the fractions either side of them, and the ends
// of the fraction's range, are not picked out.
constexpr bool picksOutJustTheTwoAmbiguousFractions() {
    constexpr std::uint64_t one = std::uint64_t{1} << fractionBits;
    constexpr std::uint64_t half = one / 2;
    constexpr std::array<std::uint64_t, 3> wholes{0, smallestSixDigits, oneMillion - 1};
    for (const std::uint64_t whole : wholes) {
        for (const std::uint64_t fraction :
             {std::uint64_t{0}, std::uint64_t{1}, oneHalf - 2, oneHalf + 1, one - 2, one - 1}) {
            if (nearHalfway(whole * one + fraction)) {
                return false;
            }
        }
        if (!nearHalfway(whole * one + half - 1) || !nearHalfway(whole * one + half)) {
            return false;
        }
    }
    return true;
}
static_assert(picksOutJustTheTwoAmbiguousFractions());

// Step 5: the reciprocal is rounded up, and its excess keeps every pair
// exact for six digits; the products fit in 64 bits.
static_assert(digitPairsReciprocal * tenThousand >= std::uint64_t{1} << pairShift);
static_assert((oneMillion - 1) *
                  (digitPairsReciprocal * tenThousand - (std::uint64_t{1} << pairShift)) <
              std::uint64_t{1} << pairShift);

}  // namespace numberText::checks
