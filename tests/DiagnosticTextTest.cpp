// How a diagnostic shows an argument: as text a terminal of the user's
// character set can only print.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "LabelledRows.hpp"
#include "console/TerminalText.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

// One row for both suites that call printable: the argument's bytes and the exact text expected
// for them. The character set is not in the row, because each suite fixes its own.
struct Shown {
    // Keep it unique within a suite and made of ASCII letters and digits: it is meant for the
    // test's name, and GoogleTest refuses generated names that repeat or hold punctuation or
    // spaces.
    const char* label;
    // A std::string rather than a pointer, so that a row can hold a zero byte. Such a row must
    // pass its length, as in std::string("\x00\x01\x1f", 3): built from the literal alone, the
    // string would end before the first zero.
    std::string text;
    std::string shown;
};

// Stateless; it exists apart from PrintableElsewhereTest so that the same row type can be run
// against another character set.
class PrintableTest : public testing::TestWithParam<Shown> {};

TEST_P(PrintableTest, ShowsWhatATerminalWouldActOnAsEscapes) {
    // The whole result is compared, so a row also checks that the bytes around an escape are left
    // alone. An octal escape has three digits: 0x9b is 2*64 + 3*8 + 3, hence \233, and a digit
    // that follows it in the text cannot be taken for part of it.
    EXPECT_EQ(printable(GetParam().text, CharacterSet::utf8), GetParam().shown);
}

// Outside UTF-8 a byte from 0x80 up may be a control (0x80 to 0x9f in ISO
// 8859), even where the bytes are valid UTF-8.
class PrintableElsewhereTest : public testing::TestWithParam<Shown> {};

TEST_P(PrintableElsewhereTest, ShowsEveryByteBeyondAsciiAsAnEscape) {
    // The same bytes can give another result here than under UTF-8: c3 a9 passes unchanged in
    // PrintableTest's multiByteAsGiven, but is expected as \303\251 in accentedLetter.
    EXPECT_EQ(printable(GetParam().text, CharacterSet::other), GetParam().shown);
}

// A sequence cut short by the end of the text is never completed by the
// bytes that lie beyond it.
TEST(PrintableEndTest, LooksNoFurtherThanTheText) {
    // A view, not a string: substr only shortens it, so the bytes cut off still lie in memory
    // right behind the part passed on. Code that read past the end would find a complete U+20AC
    // and return it unescaped; copies of the pieces would not show that.
    const std::string_view euro = "\xe2\x82\xac";
    EXPECT_EQ(printable(euro.substr(0, 2), CharacterSet::utf8), "\\342\\202");
    EXPECT_EQ(printable(euro.substr(0, 1), CharacterSet::utf8), "\\342");
}

// The longest argument Linux passes to a program: 131,072 bytes with its
// terminating zero.
const std::string longest(131071, '\x9b');

// Builds the expected text for the longest argument. The string constructor that repeats takes a
// single character, while the escape has four: 131,071 bytes of 0x9b become 524,284 characters.
// Zero times gives an empty string.
std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Most rows sit at the edge of a rule. f4 8f bf bf is U+10FFFF, the last code point, and stays; f4
// 90 80 80 would be U+110000 and is escaped byte by byte. c2 9f is the last C1 control, c2 a0 the
// first character after it. In truncatedBeforeAscii the three bytes of the broken sequence are
// escaped and the x after them is kept. A backslash in the argument is not doubled, so a typed \e
// and a real escape byte look the same when shown.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PrintableTest,
    testing::Values(
        Shown{"asciiAsGiven", "--bogus ~\\e", "--bogus ~\\e"},
        Shown{"c0Named", "\a\b\t\n\v\f\r\x1b", "\\a\\b\\t\\n\\v\\f\\r\\e"},
        Shown{"c0Octal", std::string("\x00\x01\x1f", 3), "\\000\\001\\037"},
        Shown{"delete", "\x7f", "\\177"}, Shown{"c1Raw", "\x9b[2J\x85", "\\233[2J\\205"},
        Shown{"c1InUtf8", "\xc2\x80\xc2\x9b\xc2\x85\xc2\x9f",
              "\\302\\200\\302\\233\\302\\205\\302\\237"},
        Shown{"justPastC1", "\xc2\xa0\xc2\xbf", "\xc2\xa0\xc2\xbf"},
        Shown{"lineSeparator", "a\xe2\x80\xa8z", "a\\342\\200\\250z"},
        Shown{"paragraphSeparator", "\xe2\x80\xa9", "\\342\\200\\251"},
        Shown{"arabicLetterMark", "a\xd8\x9cz", "a\\330\\234z"},
        Shown{"arabicLetterMarkNeighbours", "\xd8\x9b\xd8\x9d", "\xd8\x9b\xd8\x9d"},
        Shown{"leftToRightMark", "\xe2\x80\x8e", "\\342\\200\\216"},
        Shown{"rightToLeftMark", "\xe2\x80\x8f", "\\342\\200\\217"},
        // The controls themselves are what is shown safely here.
        // NOLINTBEGIN(misc-misleading-bidirectional)
        Shown{"leftToRightEmbedding", "\xe2\x80\xaa", "\\342\\200\\252"},
        Shown{"rightToLeftEmbedding", "\xe2\x80\xab", "\\342\\200\\253"},
        Shown{"popDirectionalFormatting", "\xe2\x80\xac", "\\342\\200\\254"},
        Shown{"leftToRightOverride", "\xe2\x80\xad", "\\342\\200\\255"},
        Shown{"rightToLeftOverride", "\xe2\x80\xae", "\\342\\200\\256"},
        Shown{"leftToRightIsolate", "\xe2\x81\xa6", "\\342\\201\\246"},
        Shown{"rightToLeftIsolate", "\xe2\x81\xa7", "\\342\\201\\247"},
        Shown{"firstStrongIsolate", "\xe2\x81\xa8", "\\342\\201\\250"},
        Shown{"popDirectionalIsolate", "\xe2\x81\xa9", "\\342\\201\\251"},
        // NOLINTEND(misc-misleading-bidirectional)
        // The neighbours of those ranges are ordinary punctuation.
        Shown{"neighboursAsGiven",
              "\xe2\x80\x8d\xe2\x80\x90\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
              "\xe2\x80\x8d\xe2\x80\x90\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
        Shown{"multiByteAsGiven",
              "caf\xc3\xa9 \xe2\x82\xac \xe4\xb8\xad \xf0\x9f\x8d\xb0 \xf4\x8f\xbf\xbf",
              "caf\xc3\xa9 \xe2\x82\xac \xe4\xb8\xad \xf0\x9f\x8d\xb0 \xf4\x8f\xbf\xbf"},
        Shown{"overlongTwoBytes", "\xc0\xaf\xc1\xbf", "\\300\\257\\301\\277"},
        Shown{"overlongThreeBytes", "\xe0\x80\xaf\xe0\x9f\xbf", "\\340\\200\\257\\340\\237\\277"},
        Shown{"overlongFourBytes", "\xf0\x80\x80\xaf\xf0\x8f\xbf\xbf",
              "\\360\\200\\200\\257\\360\\217\\277\\277"},
        Shown{"surrogates", "\xed\xa0\x80\xed\xbf\xbf", "\\355\\240\\200\\355\\277\\277"},
        Shown{"pastTheLastCodePoint", "\xf4\x90\x80\x80\xf5\x80\x80\x80",
              "\\364\\220\\200\\200\\365\\200\\200\\200"},
        Shown{"loneContinuation", "a\x80z\xbf", "a\\200z\\277"},
        Shown{"truncatedAtTheEnd", "\xe2\x82", "\\342\\202"},
        Shown{"truncatedBeforeAscii", "\xf0\x9f\x8dx\xc3", "\\360\\237\\215x\\303"},
        Shown{"leadBytesNeverUsed", "\xf8\xfe\xff", "\\370\\376\\377"},
        Shown{"longestArgument", longest, repeated("\\233", longest.size())}),
    labelOf);

// A hexadecimal escape in a literal takes every hexadecimal digit that follows, so "\xc4\x9b" and
// "2J" must stay two literals: joined, the 2 would become part of the second escape. In
// c0AndDelete the length 7 counts the zero byte and the delete after it. ASCII controls keep the
// escapes they have under UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PrintableElsewhereTest,
    testing::Values(Shown{"asciiAsGiven", "--bogus ~\\e", "--bogus ~\\e"},
                    Shown{"c0AndDelete", std::string("\x1b[2J\r\x00\x7f", 7),
                          "\\e[2J\\r\\000\\177"},
                    // U+011B, whose second byte is ISO 8859's CSI: it would clear the screen.
                    Shown{"validUtf8HidingAControl",
                          "\xc4\x9b"
                          "2J",
                          "\\304\\2332J"},
                    Shown{"accentedLetter", "caf\xc3\xa9", "caf\\303\\251"},
                    Shown{"fourBytes", "\xf0\x9f\x8d\xb0", "\\360\\237\\215\\260"},
                    Shown{"firstAndLastBeyondAscii", "\x80\xff", "\\200\\377"},
                    Shown{"invalidUtf8", "\xc0\xaf\xed\xa0\x80", "\\300\\257\\355\\240\\200"}),
    labelOf);

// A locale's name and the character set expected from it.
struct Locale {
    const char* label;
    const char* name;
    CharacterSet characterSet;
};

class LocaleNameTest : public testing::TestWithParam<Locale> {};

TEST_P(LocaleNameTest, NamesItsCharacterSet) {
    EXPECT_EQ(characterSetOfLocale(GetParam().name), GetParam().characterSet);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LocaleNameTest,
    testing::Values(Locale{"usUtf8", "en_US.UTF-8", CharacterSet::utf8},
                    Locale{"cUtf8", "C.utf8", CharacterSet::utf8},
                    Locale{"mixedCase", "de_DE.Utf-8", CharacterSet::utf8},
                    Locale{"upperWithoutHyphen", "C.UTF8", CharacterSet::utf8},
                    Locale{"withModifier", "ca_ES.UTF-8@valencia", CharacterSet::utf8},
                    // The codeset runs from the first dot to the first '@' after it.
                    Locale{"dotInTheModifier", "en_US.UTF-8@x.y", CharacterSet::utf8},
                    Locale{"twoModifiers", "en_US.UTF-8@a@b", CharacterSet::utf8},
                    Locale{"noLanguage", ".UTF-8", CharacterSet::utf8},
                    Locale{"c", "C", CharacterSet::other},
                    Locale{"posix", "POSIX", CharacterSet::other},
                    Locale{"latin1", "en_US.ISO-8859-1", CharacterSet::other},
                    Locale{"noCodeset", "en_US", CharacterSet::other},
                    Locale{"utf8OnlyInTheModifier", "en_US@utf8", CharacterSet::other},
                    Locale{"longerCodeset", "en_US.UTF-88", CharacterSet::other},
                    Locale{"shorterCodeset", "en_US.UTF", CharacterSet::other},
                    Locale{"emptyCodeset", "en_US.", CharacterSet::other},
                    Locale{"codesetBeforeTheDot", "UTF-8", CharacterSet::other}),
    labelOf);

// A Windows code page number and the character set expected from it.
struct CodePage {
    const char* label;
    unsigned codePage;
    CharacterSet characterSet;
};

class CodePageTest : public testing::TestWithParam<CodePage> {};

TEST_P(CodePageTest, NamesItsCharacterSet) {
    EXPECT_EQ(characterSetOfCodePage(GetParam().codePage), GetParam().characterSet);
}

// UTF-8 is 65001 alone: not its neighbours, nor UTF-7 (65000), UTF-16
// (1200, 1201) or a Windows ANSI page (1252).
INSTANTIATE_TEST_SUITE_P(CodePages, CodePageTest,
                         testing::Values(CodePage{"utf8", 65001, CharacterSet::utf8},
                                         CodePage{"utf7", 65000, CharacterSet::other},
                                         CodePage{"pastUtf8", 65002, CharacterSet::other},
                                         CodePage{"utf16", 1200, CharacterSet::other},
                                         CodePage{"utf16BigEndian", 1201, CharacterSet::other},
                                         CodePage{"westernEuropean", 1252, CharacterSet::other},
                                         CodePage{"oem", 437, CharacterSet::other},
                                         CodePage{"none", 0, CharacterSet::other}),
                         labelOf);

// On Windows, standard error's reader: a console, which is given the text as
// its characters, whatever the ANSI code page; the ANSI code page where
// standard error is no console.
struct ConsoleCase {
    const char* label;
    // Filled in by position in the rows: first whether standard error is a console, then the ANSI
    // code page. As the facts are passed in, the test needs no real console.
    WindowsErrorsFacts facts;
    CharacterSet characterSet;
};

class ErrorsCodePageTest : public testing::TestWithParam<ConsoleCase> {};

TEST_P(ErrorsCodePageTest, IsTheOneItsReaderShowsTextIn) {
    // The page counts only when there is no console: {true, 1252} gives utf8, {false, 1252} gives
    // other.
    EXPECT_EQ(characterSetOfErrors(GetParam().facts), GetParam().characterSet);
}

constexpr unsigned utf8Page = 65001;
constexpr unsigned westernPage = 1252;

// The four rows are every pairing of console or not with the two pages. Ignoring the console would
// fail the first row, ignoring the page the third or the fourth.
INSTANTIATE_TEST_SUITE_P(
    Streams, ErrorsCodePageTest,
    testing::Values(
        ConsoleCase{"consoleWhateverTheAnsiPage", {true, westernPage}, CharacterSet::utf8},
        ConsoleCase{"consoleInAnsiUtf8", {true, utf8Page}, CharacterSet::utf8},
        ConsoleCase{"fileInAnsiUtf8", {false, utf8Page}, CharacterSet::utf8},
        ConsoleCase{"fileInAnotherAnsiPage", {false, westernPage}, CharacterSet::other}),
    labelOf);

}  // namespace
