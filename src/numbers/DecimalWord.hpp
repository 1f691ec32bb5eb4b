#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "base/Blank.hpp"
#include "numbers/DecimalDigits.hpp"

// A payment word read once, from its first byte to the blank after it: an
// optional sign, decimal digits with at most one point among them (one digit
// at least), then optionally 'e' or 'E', an optional sign and digits. Its
// value is the digits, as a whole number, times ten to the exponent.
struct DecimalWord {
    bool isNumber = false;  // the whole word has that form
    bool negative = false;
    std::uint64_t digits = 0;     // may wrap past 19 digits, where it is not used
    std::int64_t digitCount = 0;  // leading zeros included
    std::int64_t exponent = 0;    // the written one less the digits after the point
};

namespace decimalDetail {

// Past any exponent a double could need with the longest word's digits, and
// far past the fast path's: the exponent's value only chooses the way (the
// slow path converts the word itself), and once past this its digits no
// longer change the choice, nor can its value overflow.
inline constexpr std::int64_t exponentCap = 1'000'000;

}  // namespace decimalDetail

// What follows a word's digits where no blank does: its end, the exponent
// written (0 where there is none) and whether the rest is a whole exponent.
struct ExponentPart {
    const char* end;
    std::int64_t exponent;
    bool isNumber;
};
// Reads it from the byte after the digits. Out of line, and given back as a
// value, so that the usual word, which ends with its digits, is scanned with
// fewer registers.
ExponentPart scanExponent(const char* at);

// Walks the word at `at`, which a blank must follow, into `decimal`; gives
// the blank after it. Inline: a payment's digits are the bytes the dialogue
// reads most after its requests.
inline const char* scanDecimal(const char* at, DecimalWord& decimal) {
    decimal.negative = *at == '-';
    if (decimal.negative || *at == '+') {
        ++at;
    }
    const char* const digitsFrom = at;
    std::uint64_t digits = 0;
    // Takes the digits from `at`; gives the value of the byte that stopped them.
    const auto takeDigits = [&digits, &at] {
        std::uint64_t digit = digitOf(*at);
        for (; digit < decimalBase; digit = digitOf(*++at)) {
            digits = digits * decimalBase + digit;
        }
        return digit;
    };
    std::int64_t afterPoint = 0;
    std::int64_t digitCount = 0;
    // The point is found by the value digitOf gave the byte that stopped the
    // digits: reading the byte again to compare it costs 3 instructions a
    // payment (doc/performance-log.md).
    if (takeDigits() == digitOf('.')) {
        const char* const point = at++;
        takeDigits();
        afterPoint = at - point - 1;
        digitCount = at - digitsFrom - 1;
    } else {
        digitCount = at - digitsFrom;
    }
    decimal.digits = digits;
    decimal.digitCount = digitCount;
    decimal.exponent = -afterPoint;  // each digit after the point divides by ten
    // Most words end with their digits.
    if (isBlank(*at)) [[likely]] {
        decimal.isNumber = digitCount > 0;
        return at;
    }
    const ExponentPart rest = scanExponent(at);
    decimal.exponent += rest.exponent;
    decimal.isNumber = digitCount > 0 && rest.isNumber;
    return rest.end;
}

// Clinger's fast path (W. D. Clinger, "How to Read Floating Point Numbers
// Accurately", PLDI 1990): a whole number below 2^53 and a power of ten up to
// 10^22 are both exact doubles, and one IEEE multiplication or division of
// two exact doubles is correctly rounded; so the digits times, or divided by,
// that power is the nearest double to the decimal, as the library's
// conversion gives. Most payments are such a decimal.
inline constexpr std::uint64_t fastPathDigitsBelow = std::uint64_t{1}
                                                     << std::numeric_limits<double>::digits;
inline constexpr std::int64_t fastPathLargestPower = 22;
// 10^k is 2^k times 5^k, exact while 5^k is below 2^53: 22 is the last such k.
static_assert([] {
    constexpr std::uint64_t five = decimalBase / 2;
    std::uint64_t fivePower = 1;
    for (std::int64_t k = 0; k < fastPathLargestPower; ++k) {
        fivePower *= five;
    }
    return fivePower < fastPathDigitsBelow && fivePower * five >= fastPathDigitsBelow;
}());
// Fifteen digits are always below 2^53 (10^15 < 2^53); nineteen never wrap
// in 64 bits, so below 2^53 they are the value written.
inline constexpr std::int64_t digitsAlwaysBelow2To53 = 15;
inline constexpr std::int64_t mostDigitsUnwrapped = 19;

// 10^|e| for each exponent e from -22 to 22, each exact: 10^k is 2^k times
// 5^k, and 5^22 is below 2^53, so each product of the one before by ten is
// exact too.
inline constexpr std::size_t fastPathExponents = 2 * fastPathLargestPower + 1;
inline constexpr std::array<double, fastPathExponents> exactPowersOfTen = [] {
    std::array<double, fastPathExponents> powers{};
    double power = 1.0;
    for (std::int64_t k = 0; k <= fastPathLargestPower; ++k) {
        powers.at(static_cast<std::size_t>(fastPathLargestPower + k)) = power;
        powers.at(static_cast<std::size_t>(fastPathLargestPower - k)) = power;
        power *= decimalBase;
    }
    return powers;
}();
// NOLINTNEXTLINE(*-magic-numbers): the power as the compiler reads it, exactly
static_assert(exactPowersOfTen.front() == 1e22 && exactPowersOfTen.back() == 1e22,
              "read exactly by the compiler, as made here");
static_assert(exactPowersOfTen.at(fastPathLargestPower + digitsAlwaysBelow2To53) <
                  static_cast<double>(fastPathDigitsBelow),
              "fifteen digits are below 10^15, so below 2^53");

// The exponent's place in the table: from 0 to 44 on the fast path, in one
// comparison, as the subtraction wraps below -22.
inline std::uint64_t powerIndex(const DecimalWord& decimal) {
    return static_cast<std::uint64_t>(decimal.exponent + fastPathLargestPower);
}

inline bool isOnFastPath(const DecimalWord& decimal) {
    const bool digitsBelow2To53 =
        decimal.digitCount <= digitsAlwaysBelow2To53 ||
        (decimal.digitCount <= mostDigitsUnwrapped && decimal.digits < fastPathDigitsBelow);
    return digitsBelow2To53 && powerIndex(decimal) < fastPathExponents && decimal.isNumber;
}

// The nearest double to a decimal on the fast path.
inline double fastPathValue(const DecimalWord& decimal) {
    // Signed, which converts in one instruction; below 2^53 it is the same.
    const auto digits = static_cast<double>(static_cast<std::int64_t>(decimal.digits));
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): on the fast path
    const double scale = exactPowersOfTen[powerIndex(decimal)];
    const double magnitude = decimal.exponent < 0 ? digits / scale : digits * scale;
    return decimal.negative ? -magnitude : magnitude;
}
