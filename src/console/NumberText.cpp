#include "console/NumberText.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// The powers of ten an amount is scaled by: exact up to 1e22, within a few
// units in the last place past it, which is close enough for the check below.
constexpr int largestPower = 35;
constexpr std::array<double, largestPower + 1> powersOfTen = [] {
    std::array<double, largestPower + 1> powers{};
    double power = 1.0;
    for (double& each : powers) {
        each = power;
        power *= 10.0;
    }
    return powers;
}();

double timesPowerOfTen(double value, int exponent) {
    // NOLINTBEGIN(cppcoreguidelines-pro-bounds-constant-array-index): exponents within the table
    return exponent >= 0 ? value * powersOfTen[static_cast<std::size_t>(exponent)]
                         : value / powersOfTen[static_cast<std::size_t>(-exponent)];
    // NOLINTEND(cppcoreguidelines-pro-bounds-constant-array-index)
}

// An amount rounded to six significant digits: the digits as a whole number
// from 100,000 to 999,999, and the decimal exponent of the first of them.
struct SixDigits {
    std::uint32_t digits = 0;
    int exponent = 0;
};

// Six digits rounded from below, where rounding up may carry into a seventh.
SixDigits carried(std::uint32_t digits, int exponent) {
    return digits == 1000000 ? SixDigits{100000, exponent + 1} : SixDigits{digits, exponent};
}

// A double's layout: its 52 bits of mantissa below the biased exponent.
constexpr int mantissaBits = 52;
constexpr int exponentBias = 1023;

// How an amount from 1 below a million, scaled by 10^k (k from 0 to 5) to six
// digits before the point, lies against whole + 1/2, exactly. The double is
// a mantissa m below 2^53 times 2^q, q from -52 to -33, so the comparison is
// of m * 10^k (below 2^70) with (2 * whole + 1) * 2^(-q - 1): both made in 64
// bits from their seventh bit up, the half's last 32 bits being zeros.
std::strong_ordering againstHalf(double amount, int k, std::uint32_t whole) {
    constexpr int bitsDropped = 7;
    static constexpr std::array<std::uint64_t, 6> powers{1, 10, 100, 1000, 10000, 100000};
    const auto bits = std::bit_cast<std::uint64_t>(amount);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << mantissaBits) - 1)) | (std::uint64_t{1} << mantissaBits);
    const int shift = mantissaBits - 1 + exponentBias - static_cast<int>(bits >> mantissaBits);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): from 0 to 5
    const std::uint64_t power = powers[static_cast<std::size_t>(k)];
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

// An amount from 1e-30 to 1e30. Scaled to six digits before the point, it is
// off its exact value by a few units in the last place at most (one rounding
// of a product or quotient by a power of ten, or by the nearest double to
// one), far less than the margin; so unless the fraction lies within the
// margin of a half, rounding the scaled double rounds the exact amount the
// same way, as printf does. Within it, an amount from 1 below a million is
// told exactly, a tie going to the even digit as printf takes it. Nothing for
// an amount outside the range, or another too near a halfway point: no
// digits.
SixDigits sixDigits(double amount) {
    constexpr double margin = 1e-6;
    if (!(amount >= 1e-30 && amount < 1e30)) {
        return {};
    }
    // The power of two below the amount, times log10(2) (78913 / 2^18), is
    // the exponent of its first decimal digit or one less.
    const int binaryExponent =
        static_cast<int>(std::bit_cast<std::uint64_t>(amount) >> mantissaBits) - exponentBias;
    int exponent = (binaryExponent * 78913) >> 18;
    if (timesPowerOfTen(amount, -(exponent + 1)) >= 1.0) {
        ++exponent;
    }
    const double scaled = timesPowerOfTen(amount, 5 - exponent);
    if (!(scaled >= 99999.5 && scaled < 1000000.0)) {
        return {};  // not told apart from the power of ten next to it
    }
    const auto whole = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - whole;
    bool roundUp = fraction > 0.5;
    if (std::abs(fraction - 0.5) < margin) {
        if (exponent < 0 || exponent > 5) {
            return {};
        }
        const std::strong_ordering side = againstHalf(amount, 5 - exponent, whole);
        roundUp = std::is_gt(side) || (std::is_eq(side) && whole % 2 == 1);
    }
    return carried(whole + (roundUp ? 1 : 0), exponent);
}

// Writes six digits as %g does: in fixed notation for exponents from -4 to
// 5, else as d.ddddde+XX; without the zeros a decimal would end in. The
// digits are written where they end up and moved eight bytes at a time, the
// bytes past them left past the end: the place has room for them.
char* writeSixDigits(bool negative, SixDigits six, char* out) {
    constexpr std::size_t move = 8;
    if (negative) {
        *out++ = '-';
    }
    const bool belowOne = six.exponent < 0 && six.exponent >= -4;
    if (belowOne) {
        std::memcpy(out, "0.000000", move);
        out += 1 - six.exponent;
    }
    writeTwoDigits(six.digits / 10000, out);
    writeTwoDigits(six.digits / 100 % 100, out + 2);
    writeTwoDigits(six.digits % 100, out + 4);
    std::size_t shown = 6;
    while (out[shown - 1] == '0') {  // the first digit is never a zero
        --shown;
    }
    if (belowOne) {
        return out + shown;
    }
    // After the whole digits comes the point, and the digits after it move on one.
    const auto placePoint = [out, shown](std::size_t wholeDigits) {
        if (shown <= wholeDigits) {
            return out + wholeDigits;
        }
        std::array<char, move> decimals{};
        std::memcpy(decimals.data(), out + wholeDigits, move);
        std::memcpy(out + wholeDigits + 1, decimals.data(), move);
        out[wholeDigits] = '.';
        return out + shown + 1;
    };
    if (six.exponent >= 0 && six.exponent < 6) {
        return placePoint(static_cast<std::size_t>(six.exponent) + 1);
    }
    out = placePoint(1);
    *out++ = 'e';
    *out++ = six.exponent < 0 ? '-' : '+';
    writeTwoDigits(static_cast<std::uint32_t>(std::abs(six.exponent)), out);
    return out + 2;
}

// The library's conversion, for the few amounts the ways above leave; apart,
// so that its frame is not its callers'.
TABLE_SERVICE_APART char* writeByToChars(char* to, double amount) {
    return std::to_chars(to, to + longestNumberText, amount, std::chars_format::general, 6).ptr;
}

}  // namespace

char* writeOtherCount(char* to, std::int64_t count) {
    if (count >= 0 && count < 100000000) {
        const auto value = static_cast<std::uint32_t>(count);
        to = writeBelowTenThousand(value / 10000, to);
        writeTwoDigits(value / 100 % 100, to);
        writeTwoDigits(value % 100, to + 2);
        return to + 4;
    }
    return std::to_chars(to, to + longestNumberText, count).ptr;
}

char* writeOtherMoney(char* to, double amount) {
    const SixDigits six = sixDigits(std::abs(amount));
    if (six.digits != 0) {
        return writeSixDigits(std::signbit(amount), six, to);
    }
    return writeByToChars(to, amount);
}

char* writeManyCents(char* to, double amount, std::uint32_t cents) {
    // Rounded to six digits in integers: the cents dropped decide, unless
    // they are exactly half the last digit kept, where only the double can
    // tell which way the amount lies.
    static constexpr std::array<std::uint32_t, 5> unitsOfCents{1, 10, 100, 1000, 10000};
    const int dropped = cents < 10000000 ? 1 : cents < 100000000 ? 2 : cents < 1000000000 ? 3 : 4;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): from 1 to 4
    const std::uint32_t unit = unitsOfCents[static_cast<std::size_t>(dropped)];
    const std::uint32_t rest = cents % unit;
    if (rest * 2 == unit) {
        return writeOtherMoney(to, amount);
    }
    const std::uint32_t digits = cents / unit + (rest * 2 > unit ? 1 : 0);
    // The first of seven to ten digits of cents has the exponent 4 to 7.
    const int exponent = dropped + 3;
    if (digits == 1000000 || exponent > 5) {
        return writeSixDigits(std::signbit(amount), carried(digits, exponent), to);
    }
    // Below a million, in fixed notation: six whole digits, or five and one
    // after the point unless it is a zero.
    if (std::signbit(amount)) {
        *to++ = '-';
    }
    writeTwoDigits(digits / 10000, to);
    writeTwoDigits(digits / 100 % 100, to + 2);
    writeTwoDigits(digits % 100, to + 4);
    if (exponent == 5) {
        return to + 6;
    }
    to[6] = to[5];
    to[5] = '.';
    return to[6] == '0' ? to + 5 : to + 7;
}
