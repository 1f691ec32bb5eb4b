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

#include "console/Inlining.hpp"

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

// A decimal of at most fifteen digits with an exponent that leaves it
// D * 10^p or D / 10^p for p of at most 22, both exact as doubles, so that
// one product or quotient is the nearest double (such as 1e9): made at
// once. Nothing for any other word, which the general reading takes.
std::optional<double> scaledExactly(std::string_view word) {
    // Each part's digits from the front, as a whole number: at most fifteen
    // in the decimal, three in the exponent.
    const auto takeDigits = [&word](std::size_t most, std::int64_t& number) {
        std::size_t taken = 0;
        for (; taken < most && taken < word.size() && isDigit(word[taken]); ++taken) {
            number = number * 10 + (word[taken] - '0');
        }
        word.remove_prefix(taken);
        return taken;
    };
    const auto takeSign = [&word] {
        const bool negative = !word.empty() && word.front() == '-';
        if (negative || (!word.empty() && word.front() == '+')) {
            word.remove_prefix(1);
        }
        return negative;
    };
    const bool negative = takeSign();
    constexpr std::size_t mostDigits = 15;
    std::int64_t digits = 0;
    std::size_t digitCount = takeDigits(mostDigits, digits);
    std::size_t decimals = 0;
    if (!word.empty() && word.front() == '.') {
        word.remove_prefix(1);
        decimals = takeDigits(mostDigits - digitCount, digits);
        digitCount += decimals;
    }
    if (digitCount == 0 || word.empty() || (word.front() != 'e' && word.front() != 'E')) {
        return std::nullopt;
    }
    word.remove_prefix(1);
    const bool negativeExponent = takeSign();
    std::int64_t exponent = 0;
    const std::size_t exponentDigits = takeDigits(3, exponent);
    const std::int64_t power =
        (negativeExponent ? -exponent : exponent) - static_cast<std::int64_t>(decimals);
    constexpr auto largest = static_cast<std::int64_t>(exactPowersOfTen.size()) - 1;
    if (exponentDigits == 0 || !word.empty() || power < -largest || power > largest) {
        return std::nullopt;
    }
    const auto number = static_cast<double>(digits);
    // NOLINTBEGIN(cppcoreguidelines-pro-bounds-constant-array-index): within the table
    const double magnitude = power >= 0
                                 ? number * exactPowersOfTen[static_cast<std::size_t>(power)]
                                 : number / exactPowersOfTen[static_cast<std::size_t>(-power)];
    // NOLINTEND(cppcoreguidelines-pro-bounds-constant-array-index)
    return negative ? -magnitude : magnitude;
}

// The slow path, out of line so that its frame is made only where it is taken.
TABLE_SERVICE_NOINLINE std::optional<double> nearestOfAnyForm(std::string_view word) {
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
    if (const std::optional<double> scaled = scaledExactly(word)) {
        return scaled;
    }
    return nearestOfAnyForm(word);
}
