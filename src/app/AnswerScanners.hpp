#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/WordReader.hpp"
#include "numbers/CountParsing.hpp"
#include "numbers/DecimalWord.hpp"
#include "numbers/PaymentParsing.hpp"

// Scanners for the word reader: each walks a word from its first byte to the
// blank after it, and then gives the number the word says.

// A count is read once its word is whole: most are one digit, which the
// parser takes at once.
struct CountScan : WordReader::WordScan {
    [[nodiscard]] std::optional<int> number() const { return parseCount(word()); }
};

// A payment is read as its word is scanned, into the parts of a decimal, and
// made at once. Here is the one choice of the way it is made: Clinger's fast
// path where the decimal is on it, else the slow path. Either way its value
// is kept as a value and a flag, so that no optional value passes from the
// parser to the dialogue; made in a function of its own, giving the pair
// back, the choice costs every paying request (doc/performance-log.md).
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
    // What the word scanned last gives.
    [[nodiscard]] std::optional<double> number() const {
        return isPayment ? std::optional<double>(value) : std::nullopt;
    }

  private:
    double value = 0.0;
    bool isPayment = false;
};
