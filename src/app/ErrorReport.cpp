#include "app/ErrorReport.hpp"

#include <algorithm>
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

// UTF-8's well-formed byte sequences, as the Unicode standard tabulates them
// (section 3.9, table 3-7): each lead byte's range, the bits of the code
// point it carries, how many bytes its sequence has, and the range of the
// byte after it, which rules out overlong forms, surrogates and code points
// past U+10FFFF. Every later byte is a continuation byte, 0x80 to 0xbf.
namespace utf8 {
struct Lead {
    unsigned char least;
    unsigned char most;
    unsigned char payload;
    std::size_t length;
    unsigned char secondLeast;
    unsigned char secondMost;
};
// NOLINTBEGIN(*-magic-numbers): the standard's table, as it stands there
constexpr std::array<Lead, 8> leads{{
    {0xc2, 0xdf, 0x1f, 2, 0x80, 0xbf},
    {0xe0, 0xe0, 0x0f, 3, 0xa0, 0xbf},
    {0xe1, 0xec, 0x0f, 3, 0x80, 0xbf},
    {0xed, 0xed, 0x0f, 3, 0x80, 0x9f},
    {0xee, 0xef, 0x0f, 3, 0x80, 0xbf},
    {0xf0, 0xf0, 0x07, 4, 0x90, 0xbf},
    {0xf1, 0xf3, 0x07, 4, 0x80, 0xbf},
    {0xf4, 0xf4, 0x07, 4, 0x80, 0x8f},
}};
// NOLINTEND(*-magic-numbers)
constexpr unsigned char firstMultiByte = 0x80;
constexpr unsigned char continuationLeast = 0x80;
constexpr unsigned char continuationMost = 0xbf;
constexpr unsigned char continuationPayload = 0x3f;
constexpr unsigned payloadBits = 6;
}  // namespace utf8

// The character that starts the text, where its bytes are well-formed UTF-8:
// nothing for a lone continuation byte, an overlong form, a surrogate, a code
// point past U+10FFFF or a sequence cut short.
std::optional<Character> firstCharacter(std::string_view text) {
    const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char leadByte = byteAt(0);
    if (leadByte < utf8::firstMultiByte) {
        return Character{leadByte, 1};
    }
    const auto* const lead =
        std::find_if(utf8::leads.begin(), utf8::leads.end(), [leadByte](const utf8::Lead& each) {
            return leadByte >= each.least && leadByte <= each.most;
        });
    if (lead == utf8::leads.end() || text.size() < lead->length || byteAt(1) < lead->secondLeast ||
        byteAt(1) > lead->secondMost) {
        return std::nullopt;
    }
    char32_t codePoint = leadByte & lead->payload;
    for (std::size_t i = 1; i < lead->length; ++i) {
        if (byteAt(i) < utf8::continuationLeast || byteAt(i) > utf8::continuationMost) {
            return std::nullopt;
        }
        codePoint = (codePoint << utf8::payloadBits) | (byteAt(i) & utf8::continuationPayload);
    }
    return Character{codePoint, lead->length};
}

// The characters a terminal may act on rather than show: the C0 controls,
// DEL and the C1 controls; the line and paragraph separators; and the
// controls that reorder bidirectional text.
bool actsOnTerminal(char32_t c) {
    constexpr char32_t firstPrintable = 0x20;
    constexpr char32_t deleteCharacter = 0x7f;
    constexpr char32_t lastC1Control = 0x9f;
    constexpr char32_t leftToRightMark = 0x200e;
    constexpr char32_t rightToLeftMark = 0x200f;
    constexpr char32_t lineSeparator = 0x2028;  // then the paragraph separator, U+202A-U+202E
    constexpr char32_t rightToLeftOverride = 0x202e;
    constexpr char32_t leftToRightIsolate = 0x2066;
    constexpr char32_t popDirectionalIsolate = 0x2069;
    return c < firstPrintable || (c >= deleteCharacter && c <= lastC1Control) ||
           c == leftToRightMark || c == rightToLeftMark ||
           (c >= lineSeparator && c <= rightToLeftOverride) ||
           (c >= leftToRightIsolate && c <= popDirectionalIsolate);
}

// The escapes a C string would use for the bytes 7 to 13, \e beside them,
// and three octal digits for any other byte.
void appendEscape(std::string& shown, unsigned char byte) {
    constexpr std::array<char, 7> named{'a', 'b', 't', 'n', 'v', 'f', 'r'};
    constexpr unsigned char escapeCharacter = 0x1b;
    constexpr unsigned octalDigitBits = 3;
    constexpr unsigned lastOctalDigit = 7;
    shown += '\\';
    if (byte >= '\a' && byte <= '\r') {
        shown += named.at(byte - '\a');
    } else if (byte == escapeCharacter) {
        shown += 'e';
    } else {
        shown += static_cast<char>('0' + (byte >> (2 * octalDigitBits)));
        shown += static_cast<char>('0' + ((byte >> octalDigitBits) & lastOctalDigit));
        shown += static_cast<char>('0' + (byte & lastOctalDigit));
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
