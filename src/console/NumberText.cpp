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

}  // namespace

char* writeOtherMoney(char* to, double amount) {
    const double cents = std::abs(amount) * 100.0;
    // Below 1e8, adding a half and truncating rounds to the nearest; where it
    // is off by the last bit, the check after it sends the bill the general way.
    const auto roundedCents = static_cast<std::int64_t>(cents < 1e8 ? cents + 0.5 : 0.0);
    const auto wholeCents = static_cast<double>(roundedCents);
    if (cents < 1e8 && std::abs(cents - wholeCents) <= wholeCents * 1e-9) {
        // Six significant digits of more than six: the rest rounded off.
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
