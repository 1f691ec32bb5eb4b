#include "numbers/NumberText.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace numberText {

namespace {

// The powers of ten up to 10^13, as whole numbers.
constexpr std::array<std::uint64_t, 14> wholePowersOfTen = [] {
    std::array<std::uint64_t, 14> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& each : powers) {
        each = power;
        power *= decimalBase;
    }
    return powers;
}();

// How an amount from 1 below a million, scaled by 10^k (k from 0 to 5) to six
// digits before the point, lies against whole + 1/2, exactly. The double is
// a mantissa m below 2^53 times 2^q, q from -52 to -33, so the comparison is
// of m * 10^k (below 2^70) with (2 * whole + 1) * 2^(-q - 1): both made in 64
// bits from their seventh bit up, the half's last 32 bits being zeros.
std::strong_ordering compareWithHalfway(double amount, int k, std::uint32_t whole) {
    constexpr int bitsDropped = 7;
    const std::uint64_t mantissa = mantissaOf(amount);
    const auto shift = static_cast<int>(mantissaBits - 1 + exponentBias - biasedExponent(amount));
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): from 0 to 5
    const std::uint64_t power = wholePowersOfTen[static_cast<std::size_t>(k)];
    const std::uint64_t high = (mantissa >> 32) * power;  // below 2^38
    const std::uint64_t low = (mantissa & 0xffffffff) * power;
    const std::uint64_t scaled = (high << (32 - bitsDropped)) + (low >> bitsDropped);
    const std::uint64_t half = (std::uint64_t{whole} * 2 + 1) << (shift - bitsDropped);
    if (scaled != half) {
        return scaled <=> half;
    }
    const bool past = (low & ((std::uint64_t{1} << bitsDropped) - 1)) != 0;
    return past ? std::strong_ordering::greater : std::strong_ordering::equal;
}

// Six digits rounded from below, where rounding up may carry into a seventh.
SixDigits propagateCarry(std::uint32_t digits, std::int64_t exponent) {
    return digits == oneMillion ? SixDigits{smallestSixDigits, exponent + 1}
                                : SixDigits{digits, exponent};
}

// How an amount from a million below 10^19, divided by 10^k (k from 1 to 13)
// to six digits before the point, lies against whole + 1/2, exactly: the rest
// of its whole part against half of 10^k, then its fraction (exact, the
// whole part being below 2^53 wherever the amount has one).
std::strong_ordering compareLargeWithHalfway(double amount, int k) {
    const auto wholePart = static_cast<std::uint64_t>(amount);
    const double fraction = amount - static_cast<double>(wholePart);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): from 1 to 13
    const std::uint64_t unit = wholePowersOfTen[static_cast<std::size_t>(k)];
    const std::uint64_t rest = wholePart % unit;
    if (rest != unit / 2) {
        return rest <=> unit / 2;
    }
    return fraction > 0.0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

// The library's conversion, for the few amounts the ways above leave; out of line,
// so that its frame is not its callers'.
TABLE_SERVICE_NOINLINE char* writeByToChars(char* to, double amount) {
    constexpr int significantDigits = 6;
    return std::to_chars(to, to + longestNumberText, amount, std::chars_format::general,
                         significantDigits)
        .ptr;
}

// Zero, with its sign.
char* writeZero(char* to, bool negative) {
    if (negative) {
        *to++ = '-';
    }
    *to = '0';
    return to + 1;
}

// Whether an amount whose fixed point is near a halfway point rounds up, told
// exactly for one from 1 below 10^19, a tie going to the even digit as printf
// takes it; nothing for others, which are left to the library.
std::optional<bool> roundsUpExactly(double magnitude, ScaledAmount scaled, std::uint32_t whole) {
    constexpr std::int64_t largestWholeExponent = 18;  // below 10^19, 64 bits
    std::strong_ordering side = std::strong_ordering::equal;
    if (scaled.exponent >= 0 && scaled.exponent <= sixDigitsExponent) {
        side = compareWithHalfway(magnitude, static_cast<int>(sixDigitsExponent - scaled.exponent),
                                  whole);
    } else if (scaled.exponent > sixDigitsExponent && scaled.exponent <= largestWholeExponent) {
        side = compareLargeWithHalfway(magnitude,
                                       static_cast<int>(scaled.exponent - sixDigitsExponent));
    } else {
        return std::nullopt;
    }
    return std::is_gt(side) || (std::is_eq(side) && whole % 2 == 1);
}

}  // namespace

char* writeOtherCount(char* to, std::int64_t count) {
    constexpr std::int64_t belowEightDigits = std::int64_t{tenThousand} * tenThousand;
    if (count >= 0 && count < belowEightDigits) {
        const auto value = static_cast<std::uint32_t>(count);
        to = writeBelowTenThousand(value / tenThousand, to);
        writeTwoDigits(value / hundred % hundred, to);
        writeTwoDigits(value % hundred, to + 2);
        return to + 4;
    }
    return std::to_chars(to, to + longestNumberText, count).ptr;
}

char* writeOtherGeneral(char* to, double amount) {
    const double magnitude = std::abs(amount);
    if (magnitude == 0.0) {
        return writeZero(to, std::signbit(amount));
    }
    if (!withinScaledRange(magnitude)) {
        return writeByToChars(to, amount);
    }
    const ScaledAmount scaled = scaledToSixDigits(magnitude);
    const auto whole = static_cast<std::uint32_t>(scaled.fixedPoint >> fractionBits);
    const std::optional<bool> roundUp = nearHalfway(scaled.fixedPoint)
                                            ? roundsUpExactly(magnitude, scaled, whole)
                                            : (scaled.fixedPoint & oneHalf) != 0;
    if (!roundUp) {
        return writeByToChars(to, amount);
    }
    const std::uint32_t digits = whole + (*roundUp ? 1 : 0);
    // Six digits, or a carry into a seventh; any other count is the
    // library's to tell.
    if (digits < smallestSixDigits || digits > oneMillion) {
        return writeByToChars(to, amount);
    }
    return writeSixDigits(std::signbit(amount), propagateCarry(digits, scaled.exponent), to);
}

}  // namespace numberText
