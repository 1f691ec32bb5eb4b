#pragma once

#include <array>

// What ends a word, for the word reader and the number parsers alike: space,
// tab, and the line and page ends, as `input >> word` takes them in the "C"
// locale.
namespace blankDetail {

// Not inline, so a table of each file's own: an inline variable is a COMDAT
// section in every object that names it, and where link-time optimisation
// leaves one object no use of it, MinGW-w64's linker finds that section
// without its symbol and warns.
constexpr std::array<bool, 256> blankBytes = [] {
    std::array<bool, 256> blanks{};
    for (const char blank : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        blanks.at(static_cast<unsigned char>(blank)) = true;
    }
    return blanks;
}();

}  // namespace blankDetail

[[nodiscard]] constexpr bool isBlank(char c) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): a byte indexes 256
    return blankDetail::blankBytes[static_cast<unsigned char>(c)];
}
