#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "console/TerminalText.hpp"

// The console's only contact with the system: one read or write call on a
// descriptor, the return of unread input to it, the set-up of the standard
// streams, and the character set of the terminal that shows standard error.
// Each platform has its own file for them.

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
// until it is ready, so that neither call fails for that alone.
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
// LC_CTYPE and LANG that is set and not empty); on Windows the console's
// output code page, or the ANSI code page where standard error is no console.
[[nodiscard]] CharacterSet errorsCharacterSet();
