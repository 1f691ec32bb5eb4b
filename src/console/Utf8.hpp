#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// A character of UTF-8 text: its code point and the bytes that encode it.
struct Character {
    char32_t codePoint;
    std::size_t length;
};

// The character that starts the text (which is not empty), where its bytes
// are well-formed UTF-8: nothing for a lone continuation byte, an overlong
// form, a surrogate, a code point past U+10FFFF or a sequence cut short by
// the text's end. Reads nothing past that end.
[[nodiscard]] std::optional<Character> firstCharacter(std::string_view text);

// Writes the UTF-8 of the code point, which is a Unicode scalar value, at
// `to`; gives where it ends.
char* putCharacter(char32_t codePoint, char* to);

// Whether the text, which is not empty, is the start of a well-formed
// sequence that the text's end cuts short: what a block that ends inside a
// character holds of it.
[[nodiscard]] bool isCutCharacter(std::string_view text);
