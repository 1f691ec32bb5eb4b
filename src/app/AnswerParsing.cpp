#include "app/AnswerParsing.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <version>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The word without a plus sign, which from_chars does not take; nothing when
// no digit or point follows the sign.
std::optional<std::string_view> unsignedBody(std::string_view word) {
    std::string_view body = word;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        body.remove_prefix(1);
    }
    if (body.empty() || !(isDigit(body.front()) || body.front() == '.')) {
        return std::nullopt;
    }
    return word.front() == '+' ? body : word;
}

// Takes the digits at the front of the text; gives how many there were.
std::size_t skipDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count])) {
        ++count;
    }
    text.remove_prefix(count);
    return count;
}

// Digits with at most one point, at least one digit, then an optional
// exponent: no hex, no "inf" or "nan", nothing after.
bool isDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    std::size_t digits = skipDigits(text);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        digits += skipDigits(text);
    }
    if (digits == 0) {
        return false;
    }
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            text.remove_prefix(1);
        }
        if (skipDigits(text) == 0) {
            return false;
        }
    }
    return text.empty();
}

std::optional<std::string_view> paymentText(std::string_view word) {
    const auto text = unsignedBody(word);
    return text && isDecimal(*text) ? text : std::nullopt;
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

}  // namespace

std::optional<double> parsePaymentPortably(std::string_view word) {
    const auto text = paymentText(word);
    return text ? nearestDouble(*text) : std::nullopt;
}

std::optional<int> parseLongCount(std::string_view digits, bool negative) {
    // One past the largest magnitude an int holds, so that no step can overflow.
    constexpr std::int64_t beyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        magnitude = std::min(magnitude * 10 + (c - '0'), beyond);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<double> parsePayment(std::string_view word) {
#if defined(__cpp_lib_to_chars)
    const auto text = paymentText(word);
    if (!text) {
        return std::nullopt;
    }
    double value = 0.0;
    const char* const end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value, std::chars_format::general);
    if (ec == std::errc{} && ptr == end) {
        return value;
    }
    // Out of range either way: the C library tells a tiny value from a huge one.
    return nearestDouble(*text);
#else
    return parsePaymentPortably(word);
#endif
}
