#pragma once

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
