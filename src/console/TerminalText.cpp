#include "console/TerminalText.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "console/Utf8.hpp"

namespace {

// The characters a UTF-8 terminal may act on rather than show: the C0
// controls, DEL and the C1 controls; the line and paragraph separators; and
// the controls that reorder bidirectional text (Unicode's Bidi_Control).
bool actsOnTerminal(char32_t c) {
    constexpr char32_t firstPrintable = 0x20;
    constexpr char32_t deleteCharacter = 0x7f;
    constexpr char32_t lastC1Control = 0x9f;
    constexpr char32_t arabicLetterMark = 0x061c;
    constexpr char32_t leftToRightMark = 0x200e;
    constexpr char32_t rightToLeftMark = 0x200f;
    constexpr char32_t lineSeparator = 0x2028;  // then the paragraph separator, U+202A-U+202E
    constexpr char32_t rightToLeftOverride = 0x202e;
    constexpr char32_t leftToRightIsolate = 0x2066;
    constexpr char32_t popDirectionalIsolate = 0x2069;
    return c < firstPrintable || (c >= deleteCharacter && c <= lastC1Control) ||
           c == arabicLetterMark || c == leftToRightMark || c == rightToLeftMark ||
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

// The character that starts the text (which is not empty), where it is a
// valid one of the character set: outside UTF-8 only ASCII is taken for a
// character, since a byte from 0x80 up may be a control there.
std::optional<Character> characterIn(std::string_view text, CharacterSet characterSet) {
    if (characterSet == CharacterSet::utf8) {
        return firstCharacter(text);
    }
    constexpr unsigned char firstBeyondAscii = 0x80;
    const auto byte = static_cast<unsigned char>(text.front());
    return byte < firstBeyondAscii ? std::optional(Character{byte, 1}) : std::nullopt;
}

}  // namespace

std::string printable(std::string_view text, CharacterSet characterSet) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Character> character = characterIn(text.substr(at), characterSet);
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

CharacterSet characterSetOfLocale(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        return CharacterSet::other;
    }
    std::string_view codeset = name.substr(dot + 1);
    codeset = codeset.substr(0, codeset.find('@'));
    const auto sameLetters = [codeset](std::string_view expected) {
        return std::equal(codeset.begin(), codeset.end(), expected.begin(), expected.end(),
                          [](char given, char wanted) {
                              const char lower = given >= 'A' && given <= 'Z'
                                                     ? static_cast<char>(given - 'A' + 'a')
                                                     : given;
                              return lower == wanted;
                          });
    };
    return sameLetters("utf-8") || sameLetters("utf8") ? CharacterSet::utf8 : CharacterSet::other;
}

CharacterSet characterSetOfCodePage(unsigned codePage) {
    constexpr unsigned utf8CodePage = 65001;
    return codePage == utf8CodePage ? CharacterSet::utf8 : CharacterSet::other;
}

CharacterSet characterSetOfErrors(const WindowsErrorsFacts& facts) {
    return facts.errorsIsConsole ? CharacterSet::utf8 : characterSetOfCodePage(facts.ansiCodePage);
}
