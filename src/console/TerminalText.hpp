#pragma once

#include <string>
#include <string_view>

// The character set of the terminal that shows a diagnostic.
enum class CharacterSet {
    utf8,
    other  // any other, the C and POSIX locales' ASCII among them
};

// The text as a terminal of that character set can only show it, so that a
// diagnostic naming it never moves the cursor, clears the screen or reorders
// what follows. The C0 controls and DEL are shown as escapes (\e, \n, \177
// and the like). In UTF-8, valid characters are kept as they are, but for the
// C1 controls, U+2028, U+2029 and the bidirectional controls, whose bytes are
// escaped (\302\233), as is every byte that is not part of valid UTF-8. In any
// other character set every byte from 0x80 up is escaped, since some of them
// (0x80 to 0x9f, in ISO 8859) are controls there.
[[nodiscard]] std::string printable(std::string_view text, CharacterSet characterSet);

// The character set of a locale, by its name: UTF-8 where the name's codeset
// (after its '.', up to any '@') is UTF-8 or utf8, in any case, as in
// "en_US.UTF-8" or "C.utf8"; any other for every other name, "C" and "POSIX"
// among them.
[[nodiscard]] CharacterSet characterSetOfLocale(std::string_view name);

// The character set of a Windows code page: UTF-8 for 65001 alone.
[[nodiscard]] CharacterSet characterSetOfCodePage(unsigned codePage);

// What Windows tells of standard error and its code page.
struct WindowsErrorsFacts {
    bool errorsIsConsole = false;
    unsigned ansiCodePage = 0;
};

// The character set standard error is shown in on Windows: a console is
// given the text as its characters, as UTF-8 is; a file or a pipe is read in
// the ANSI code page.
[[nodiscard]] CharacterSet characterSetOfErrors(const WindowsErrorsFacts& facts);
