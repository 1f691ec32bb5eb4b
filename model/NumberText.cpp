/*
 * Formats numbers with to_chars, which ignores the locale and writes no terminating null, so size
 * marks where the text ends.
 */
#include "model/NumberText.hpp"

#include <charconv>

NumberText countText(std::int64_t count) {
    NumberText text;
    const auto written = std::to_chars(text.chars.data(), text.chars.data() + text.chars.size(), count);
    text.size = static_cast<std::size_t>(written.ptr - text.chars.data());
    return text;
}

NumberText moneyText(double amount) {
    NumberText text;
    // Six significant digits, as printf's %g gives: 12.50 becomes 12.5, and 1234567 becomes
    // 1.23457e+06.
    const auto written = std::to_chars(text.chars.data(), text.chars.data() + text.chars.size(),
                                       amount, std::chars_format::general, 6);
    text.size = static_cast<std::size_t>(written.ptr - text.chars.data());
    return text;
}
