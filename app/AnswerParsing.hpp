#pragma once

#include <optional>
#include <string_view>

// A count is an optional sign and decimal digits within the int range.
[[nodiscard]] std::optional<int> parseCount(std::string_view word);

// A payment is an optional sign, decimal digits with an optional point and an
// optional exponent, within the range of a finite double.
[[nodiscard]] std::optional<double> parsePayment(std::string_view word);
