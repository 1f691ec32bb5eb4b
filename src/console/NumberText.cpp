#include "console/NumberText.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace {

// A whole number of units with `decimals` of them after the point: 125 with
// 1 is "12.5", 5 with 2 is "0.05".
char* writeFixed(bool negative, std::int64_t units, int decimals, char* out) {
    if (negative) {
        *out++ = '-';
    }
    std::array<char, 24> digits{};
    const char* const digitsEnd =
        std::to_chars(digits.data(), digits.data() + digits.size(), units).ptr;
    // Negative when the point comes before the first digit, as in 0.05.
    const std::ptrdiff_t wholeDigits = digitsEnd - digits.data() - decimals;
    if (wholeDigits > 0) {
        out = std::copy_n(digits.data(), wholeDigits, out);
    } else {
        *out++ = '0';
    }
    if (decimals > 0) {
        *out++ = '.';
        out = std::fill_n(out, std::max<std::ptrdiff_t>(-wholeDigits, 0), '0');
        const char* const firstDecimal = digits.data() + std::max<std::ptrdiff_t>(wholeDigits, 0);
        out = std::copy(firstDecimal, digitsEnd, out);
    }
    return out;
}

// A whole number of cents below a million, without the zeros a decimal would
// end in: 1250 is "12.5", 5 is "0.05", 300 is "3". In 32 bits, where dividing
// by a constant costs least.
char* writeCents(bool negative, std::uint32_t cents, char* out) {
    if (negative) {
        *out++ = '-';
    }
    out = std::to_chars(out, out + 24, cents / 100).ptr;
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

}  // namespace

char* writeMoney(char* to, double amount) {
    // Bills are mostly in cents, or within rounding of them, and below a
    // million: such a bill is written from its whole number of cents rounded
    // to six significant digits. The double lies far closer to that decimal
    // than to any point where six digits round the other way, so the general
    // notation gives the same digits; only where the digits dropped are
    // exactly a half can the double alone tell the way, and to_chars decides.
    const double cents = std::abs(amount) * 100.0;
    // Below 1e8, adding a half and truncating rounds to the nearest; where it
    // is off by the last bit, the check after it sends the bill the general way.
    const auto roundedCents = static_cast<std::int64_t>(cents < 1e8 ? cents + 0.5 : 0.0);
    const auto wholeCents = static_cast<double>(roundedCents);
    if (cents < 1e8 && std::abs(cents - wholeCents) <= wholeCents * 1e-9) {
        if (roundedCents < 1000000) {
            // At most six digits: all of them are shown.
            return writeCents(std::signbit(amount), static_cast<std::uint32_t>(roundedCents), to);
        }
        auto units = roundedCents;
        int decimals = 2;
        std::int64_t dropped = 1;
        while (units / dropped >= 1000000) {
            dropped *= 10;
            --decimals;
        }
        const std::int64_t rest = units % dropped;
        units = units / dropped + (rest * 2 > dropped ? 1 : 0);
        if (rest * 2 != dropped && units < 1000000) {
            while (decimals > 0 && units % 10 == 0) {
                units /= 10;
                --decimals;
            }
            return writeFixed(std::signbit(amount), units, decimals, to);
        }
    }
    return std::to_chars(to, to + longestNumberText, amount, std::chars_format::general, 6).ptr;
}
