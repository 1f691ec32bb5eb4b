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

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The C library rounds correctly, tiny values included. Its decimal point is
// the "C" locale's, which the program never changes.
std::optional<double> nearestDouble(std::string_view decimal) {
    const std::string terminated(decimal);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    if (end != terminated.c_str() + terminated.size() || std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

// The library's conversion of a word the scanner found a decimal, the C
// library's alone where the standard library has no from_chars for double
// (or where asked to); out of line, so that its frame is made only where it
// is taken. A plus sign, which from_chars does not take, is left out.
TABLE_SERVICE_NOINLINE std::optional<double> nearestOfAnyForm(std::string_view decimal,
                                                              bool cLibraryAlone) {
    if (decimal.front() == '+') {
        decimal.remove_prefix(1);
    }
#if defined(__cpp_lib_to_chars)
    if (!cLibraryAlone) {
        double value = 0.0;
        const char* const end = decimal.data() + decimal.size();
        const auto [ptr, ec] =
            std::from_chars(decimal.data(), end, value, std::chars_format::general);
        if (ec == std::errc{} && ptr == end) {
            return value;
        }
        // Out of range either way: the C library tells a tiny value from a huge one.
    }
#else
    static_cast<void>(cLibraryAlone);
#endif
    return nearestDouble(decimal);
}

// The word, a blank put after it, walked by the scanner the dialogue uses;
// the word must be all that it walked.
std::optional<double> paymentOfWord(std::string_view word, bool cLibraryAlone) {
    std::string terminated(word);
    terminated += ' ';
    DecimalWord decimal;
    if (scanDecimal(terminated.data(), decimal) != terminated.data() + word.size() ||
        !decimal.isNumber) {
        return std::nullopt;
    }
    return isOnFastPath(decimal) ? fastPathValue(decimal) : nearestOfAnyForm(word, cLibraryAlone);
}

}  // namespace

std::optional<double> parsePayment(std::string_view word) {
    return paymentOfWord(word, false);
}

std::optional<double> parsePaymentPortably(std::string_view word) {
    return paymentOfWord(word, true);
}

std::optional<double> paymentOnTheSlowPath(bool isDecimal, std::string_view word) {
    return isDecimal ? nearestOfAnyForm(word, false) : std::nullopt;
}

std::optional<int> parseLongCount(std::string_view digits, bool negative) {
    // One past the largest magnitude an int holds, so that no step can overflow.
    constexpr std::int64_t beyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        magnitude = std::min(magnitude * decimalDetail::decimalBase + (c - '0'), beyond);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
