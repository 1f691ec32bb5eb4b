#include "app/ErrorReport.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

int reportError(std::ostream& errors, std::string_view problem, int status) {
    std::string line = "table-service: ";
    line += problem;
    line += '\n';
    errors << line << std::flush;
    return status;
}

std::string systemReason(int error) {
    return std::generic_category().message(error);
}

namespace {

// A character of UTF-8 text: its code point and the bytes that encode it.
struct Character {
    char32_t codePoint;
    std::size_t length;
};

// The character that starts the text, where its bytes are well-formed UTF-8
// as the Unicode standard's table of them has it (section 3.9): nothing for
// a lone continuation byte, an overlong form, a surrogate, a code point past
// U+10FFFF or a sequence cut short.
std::optional<Character> firstCharacter(std::string_view text) {
    const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(0);
    if (lead < 0x80) {
        return Character{lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The second byte's range; the later bytes are any continuation byte.
    unsigned char secondLeast = 0x80;
    unsigned char secondMost = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1fU;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0fU;
        secondLeast = lead == 0xe0 ? 0xa0 : 0x80;  // nothing below U+0800
        secondMost = lead == 0xed ? 0x9f : 0xbf;   // no surrogate
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07U;
        secondLeast = lead == 0xf0 ? 0x90 : 0x80;  // nothing below U+10000
        secondMost = lead == 0xf4 ? 0x8f : 0xbf;   // nothing past U+10FFFF
    } else {
        return std::nullopt;
    }
    if (text.size() < length || byteAt(1) < secondLeast || byteAt(1) > secondMost) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (byteAt(i) < 0x80 || byteAt(i) > 0xbf) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6U) | (byteAt(i) & 0x3fU);
    }
    return Character{codePoint, length};
}

// The characters a terminal may act on rather than show: the C0 controls,
// DEL and the C1 controls; the line and paragraph separators; and the
// controls that reorder bidirectional text.
bool actsOnTerminal(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x200e || c == 0x200f ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// The escapes a C string would use for the bytes 7 to 13, \e beside them,
// and three octal digits for any other byte.
void appendEscape(std::string& shown, unsigned char byte) {
    constexpr std::array<char, 7> named{'a', 'b', 't', 'n', 'v', 'f', 'r'};
    shown += '\\';
    if (byte >= '\a' && byte <= '\r') {
        shown += named.at(byte - '\a');
    } else if (byte == 0x1b) {
        shown += 'e';
    } else {
        shown += static_cast<char>('0' + (byte >> 6U));
        shown += static_cast<char>('0' + ((byte >> 3U) & 7U));
        shown += static_cast<char>('0' + (byte & 7U));
    }
}

}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Character> character = firstCharacter(text.substr(at));
        const std::string_view bytes = text.substr(at, character ? character->length : 1);
        if (character && !actsOnTerminal(character->codePoint)) {
            shown += bytes;
        } else {
            for (const char byte : bytes) {
                appendEscape(shown, static_cast<unsigned char>(byte));
            }
        }
        at += bytes.size();
    }
    return shown;
}
