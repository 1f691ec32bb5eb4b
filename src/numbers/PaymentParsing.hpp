#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "numbers/DecimalWord.hpp"

// A payment is a decimal word (DecimalWord.hpp). It takes the nearest double;
// one too large for a double is refused, one too small rounds to zero or the
// nearest tiny value. The fast path, where the word's decimal is on it, is
// DecimalWord.hpp's; these are the rest.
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

// What a payment word says: its value, and whether it is a payment at all,
// kept as a value and a flag, so that no optional value passes from the
// parser to the dialogue.
struct ScannedPayment {
    double value = 0.0;
    bool isPayment = false;
};

// Reads the payment word at `wordBegin`, which a blank must follow, into
// `payment`; gives the blank after it. Here is the one choice of the way the
// value is made: Clinger's fast path where the decimal is on it, else the
// slow path. Inline, in the scanner of the dialogue: made in a function of
// its own, giving the pair back, the choice costs every paying request
// (doc/performance-log.md).
inline const char* scanPayment(const char* wordBegin, ScannedPayment& payment) {
    DecimalWord decimal;
    const char* const end = scanDecimal(wordBegin, decimal);
    if (isOnFastPath(decimal)) [[likely]] {
        payment = {fastPathValue(decimal), true};
    } else {
        const std::optional<double> value = paymentDetail::slowPathPayment(
            decimal.isNumber, {wordBegin, static_cast<std::size_t>(end - wordBegin)});
        payment = {value.value_or(0.0), value.has_value()};
    }
    return end;
}
