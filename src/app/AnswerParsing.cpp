#include "app/AnswerParsing.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <version>

#include "console/Inlining.hpp"

namespace paymentDetail {

// The C library rounds correctly, tiny values included. Its decimal point is
// the "C" locale's, which the program never changes.
std::optional<double> nearestByTheCLibrary(std::string_view decimal) {
    const std::string terminated(decimal);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    if (end != terminated.c_str() + terminated.size() || std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

// Out of line, so that its frame is made only where it is taken. The
// standard library's from_chars where it has one for double (it takes no
// plus sign), else the C library's conversion, which alone also tells a tiny
// value from a huge one.
TABLE_SERVICE_NOINLINE std::optional<double> slowPathPayment(bool isDecimal,
                                                             std::string_view word) {
    if (!isDecimal) {
        return std::nullopt;
    }
    std::string_view decimal = word;
    if (decimal.front() == '+') {
        decimal.remove_prefix(1);
    }
    // The standard library says in its headers whether it has from_chars for
    // double; which way is taken is the library's, not the platform's.
#if defined(__cpp_lib_to_chars)
    double value = 0.0;
    const char* const end = decimal.data() + decimal.size();
    const auto [ptr, ec] = std::from_chars(decimal.data(), end, value, std::chars_format::general);
    if (ec == std::errc{} && ptr == end) {
        return value;
    }
#endif
    return nearestByTheCLibrary(decimal);
}

}  // namespace paymentDetail

std::optional<int> parseLongCount(std::string_view digits, bool negative) {
    // One past the largest magnitude an int holds, so that no step can overflow.
    constexpr std::int64_t beyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        const std::uint64_t digit = digitOf(c);
        if (digit >= decimalBase) {
            return std::nullopt;
        }
        magnitude = std::min(magnitude * decimalBase + static_cast<std::int64_t>(digit), beyond);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
