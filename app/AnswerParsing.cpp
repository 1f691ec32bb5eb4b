#include "app/AnswerParsing.hpp"

#include <charconv>
#include <system_error>

namespace {

// from_chars takes a minus but no plus, and would also take "inf" and "nan";
// so accept one sign ourselves and require a digit or point right after it.
std::optional<std::string_view> unsignedBody(std::string_view word, bool allowPoint) {
    std::string_view body = word;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        body.remove_prefix(1);
    }
    if (body.empty()) {
        return std::nullopt;
    }
    const char first = body.front();
    const bool startsWithDigit = first >= '0' && first <= '9';
    if (!startsWithDigit && !(allowPoint && first == '.')) {
        return std::nullopt;
    }
    return word.front() == '+' ? body : word;
}

template <typename Number, typename... Format>
std::optional<Number> parseWhole(std::string_view text, Format... format) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, format...);
    if (ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int> parseCount(std::string_view word) {
    const auto text = unsignedBody(word, false);
    return text ? parseWhole<int>(*text) : std::nullopt;
}

std::optional<double> parsePayment(std::string_view word) {
    const auto text = unsignedBody(word, true);
    // Overflow is refused by from_chars, so an accepted value is finite.
    return text ? parseWhole<double>(*text, std::chars_format::general) : std::nullopt;
}
