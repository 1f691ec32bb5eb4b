#include "numbers/PaymentParsing.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <version>

#include "base/Inlining.hpp"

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
