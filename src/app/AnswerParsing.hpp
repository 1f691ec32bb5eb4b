#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "app/DecimalWord.hpp"
#include "console/DecimalDigits.hpp"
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
        const std::uint64_t digit = digitOf(word.front());
        return digit < decimalBase ? std::optional<int>(static_cast<int>(digit)) : std::nullopt;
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
        const std::uint64_t digit = digitOf(c);
        if (digit >= decimalBase) {
            return std::nullopt;
        }
        magnitude = magnitude * decimalBase + static_cast<int>(digit);
    }
    return negative ? -magnitude : magnitude;
}

// A payment is an optional sign, decimal digits with an optional point and an
// optional exponent. It takes the nearest double; one too large for a double
// is refused, one too small rounds to zero or the nearest tiny value.
namespace paymentDetail {

// The slow path, for a word the fast path does not make, given whether the
// scanner found it a decimal: nothing for a word that is not one or is too
// large for a double, else the library's conversion.
[[nodiscard]] std::optional<double> slowPathPayment(bool isDecimal, std::string_view word);

// The C library's conversion of a decimal, which the slow path takes where
// the standard library has no from_chars for double; nothing for one too
// large for a double. Open here so that the tests check it on every library.
[[nodiscard]] std::optional<double> nearestByTheCLibrary(std::string_view decimal);

}  // namespace paymentDetail

// Scanners for the word reader: each walks a word from its first byte to the
// blank after it, and then gives the number the word says.

// A count is read once its word is whole: most are one digit, which the
// parser takes at once.
struct CountScan : WordReader::WordScan {
    [[nodiscard]] std::optional<int> number() const { return parseCount(word()); }
};

// A payment is read as its word is walked, into the parts of a decimal, and
// made at once. Here is the one choice of the way it is made: Clinger's fast
// path where the decimal is on it, else the slow path. Either way its value
// is kept as a value and a flag, so that no optional value passes from the
// parser to the dialogue (the choice made in a function of its own, giving
// the pair back, costs a paying request 4 instructions).
class PaymentScan {
  public:
    const char* operator()(const char* wordBegin) {
        DecimalWord decimal;
        const char* const end = scanDecimal(wordBegin, decimal);
        if (isOnFastPath(decimal)) [[likely]] {
            value = fastPathValue(decimal);
            isPayment = true;
        } else {
            const std::optional<double> payment = paymentDetail::slowPathPayment(
                decimal.isNumber, {wordBegin, static_cast<std::size_t>(end - wordBegin)});
            isPayment = payment.has_value();
            value = payment.value_or(0.0);
        }
        return end;
    }
    // What the word walked last gives.
    [[nodiscard]] std::optional<double> number() const {
        return isPayment ? std::optional<double>(value) : std::nullopt;
    }

  private:
    double value = 0.0;
    bool isPayment = false;
};
