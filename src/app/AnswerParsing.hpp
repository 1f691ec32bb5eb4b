#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/WordReader.hpp"

// A count of more than nine digits (leading zeros can make any length a
// count), its sign already taken off; nothing when a byte is no digit or the
// value is outside the int range.
[[nodiscard]] std::optional<int> parseLongCount(std::string_view digits, bool negative);

// A count is an optional sign and decimal digits within the int range.
// Inline, so that the value stays in registers: requests and counts are the
// words the dialogue reads most.
[[nodiscard]] inline std::optional<int> parseCount(std::string_view word) {
    // Most requests and counts are one digit.
    if (word.size() == 1) {
        const auto digit = static_cast<unsigned char>(word.front() - '0');
        return digit <= 9 ? std::optional<int>(digit) : std::nullopt;
    }
    if (word.empty()) {
        return std::nullopt;
    }
    const bool negative = word.front() == '-';
    if (negative || word.front() == '+') {
        word.remove_prefix(1);
        if (word.empty()) {
            return std::nullopt;
        }
    }
    // Nine digits always fit in an int, which is most of what is typed.
    constexpr std::size_t digitsThatFit = 9;
    if (word.size() > digitsThatFit) [[unlikely]] {
        return parseLongCount(word, negative);
    }
    int magnitude = 0;
    for (const char c : word) {
        const auto digit = static_cast<unsigned char>(c - '0');
        if (digit > 9) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

// The powers of ten a double holds exactly.
inline constexpr std::array<double, 23> exactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A payment is an optional sign, decimal digits with an optional point and an
// optional exponent. It takes the nearest double; one too large for a double
// is refused, one too small rounds to zero or the nearest tiny value.
[[nodiscard]] std::optional<double> parsePayment(std::string_view word);

// The same, converted by the C library alone: the way taken where the
// standard library has no from_chars for double. Open here so that both ways
// are tested on every library.
[[nodiscard]] std::optional<double> parsePaymentPortably(std::string_view word);

// Scanners for the word reader: each walks a word from its first byte to the
// blank after it, and then gives the number the word says.

// A count is read once its word is whole: most are one digit, which the
// parser takes at once.
struct CountScan : WordReader::WordScan {
    [[nodiscard]] std::optional<int> number() const { return parseCount(word()); }
};

// A payment of the usual form is made on the way, any other read by
// parsePayment once the word is walked, its value kept either way, so that
// no optional value passes from the parser to the dialogue. The usual form is one such as 12.5: an
// optional sign, then at most fifteen digits in all with at most one point
// among them. Such a payment is D / 10^k for a whole D below 2^53 and k of at
// most fifteen, both exact as doubles, and one division of exact doubles is
// rounded correctly: the nearest double, as the general reading gives.
class PaymentScan {
  public:
    const char* operator()(const char* wordBegin) {
        constexpr std::ptrdiff_t mostDigits = 15;
        const char* at = wordBegin;
        const bool negative = *at == '-';
        if (negative || *at == '+') {
            ++at;
        }
        const char* const digitsFrom = at;
        std::uint64_t digits = 0;  // may wrap past fifteen digits, where it is not used
        // Gives the byte that stopped it, less '0' as the digits are, in 64
        // bits, where the digits are made.
        constexpr std::uint64_t pointAsDigit = std::uint64_t{'.'} - '0';
        const auto takeDigits = [&digits, &at] {
            std::uint64_t digit = static_cast<unsigned char>(*at) - std::uint64_t{'0'};
            for (; digit <= 9; digit = static_cast<unsigned char>(*++at) - std::uint64_t{'0'}) {
                digits = digits * 10 + digit;
            }
            return digit;
        };
        const char* point = nullptr;
        if (takeDigits() == pointAsDigit) {
            point = at++;
            takeDigits();
        }
        const std::ptrdiff_t digitCount = at - digitsFrom - (point != nullptr ? 1 : 0);
        const bool isShort = WordReader::isBlank(*at) && digitCount > 0 && digitCount <= mostDigits;
        if (isShort) {
            const std::ptrdiff_t decimals = point != nullptr ? at - point - 1 : 0;
            // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): at most fifteen
            const double scale = exactPowersOfTen[static_cast<std::size_t>(decimals)];
            // Signed, which converts in one instruction; below 2^53 it is the same.
            const double magnitude = static_cast<double>(static_cast<std::int64_t>(digits)) / scale;
            value = negative ? -magnitude : magnitude;
        }
        while (!WordReader::isBlank(*at)) {
            ++at;
        }
        isPayment = isShort;
        if (!isShort) [[unlikely]] {
            const std::optional<double> payment =
                parsePayment({wordBegin, static_cast<std::size_t>(at - wordBegin)});
            isPayment = payment.has_value();
            value = payment.value_or(0.0);
        }
        return at;
    }
    // What the word walked last gives.
    [[nodiscard]] std::optional<double> number() const {
        return isPayment ? std::optional<double>(value) : std::nullopt;
    }

  private:
    double value = 0.0;
    bool isPayment = false;
};
