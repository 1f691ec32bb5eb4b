#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/TerminalText.hpp"

// The console's only contact with the system: one read or write call on a
// descriptor, the return of unread input to it, the set-up of the standard
// streams, the character set of the terminal that shows standard error, and
// the program's arguments. Each platform has its own file for them.

inline constexpr int standardInputDescriptor = 0;
inline constexpr int standardOutputDescriptor = 1;
inline constexpr int standardErrorDescriptor = 2;

// What one call moved: a count of bytes (0 at the end of input), or the
// errno of its failure.
struct IoResult {
    std::size_t count = 0;
    int error = 0;
};

// A descriptor left in non-blocking mode by another program is waited on
// until it is ready, so that neither call fails for that alone. On Windows a
// standard stream that is a console is read and written as text, with the
// console's own wide calls, so that every character typed or shown passes,
// whatever the console's code page: the program's bytes are UTF-8 there.
[[nodiscard]] IoResult readSome(int descriptor, std::span<char> into);
[[nodiscard]] IoResult writeSome(int descriptor, std::string_view bytes);

// Moves the file offset of a seekable descriptor back over the last `count`
// bytes read, so that whoever reads it next starts at the first byte the
// program did not consume. Leaves any other descriptor as it is.
void unread(int descriptor, std::size_t count);

// How the platform's text files end a line.
enum class LineEnds { newline, carriageReturnNewline };

// Readies the standard streams for the console's own buffers and gives the
// line ends the output buffer must write itself.
LineEnds prepareStandardStreams();

// The character set in which standard error's reader shows text: on POSIX
// systems the locale's, as named by the environment (the first of LC_ALL,
// LC_CTYPE and LANG that is set and not empty); on Windows UTF-8 at a
// console, and the ANSI code page where standard error is no console.
[[nodiscard]] CharacterSet errorsCharacterSet();

// The program's arguments after its name: on POSIX systems as the system
// gives them; on Windows the wide command line's, as UTF-8, since `argv`
// holds only the characters of the ANSI code page.
[[nodiscard]] std::vector<std::string> programArguments(int argc, char** argv);
