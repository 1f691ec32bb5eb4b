#pragma once

#include <optional>
#include <string_view>

// A count is an optional sign and decimal digits within the int range.
[[nodiscard]] std::optional<int> parseCount(std::string_view word);

// A payment is an optional sign, decimal digits with an optional point and an
// optional exponent. It takes the nearest double; one too large for a double
// is refused, one too small rounds to zero or the nearest tiny value.
[[nodiscard]] std::optional<double> parsePayment(std::string_view word);

// The same, converted by the C library alone: the way taken where the standard
// library has no from_chars for double. Open here so that both ways are tested
// on every library.
[[nodiscard]] std::optional<double> parsePaymentPortably(std::string_view word);
