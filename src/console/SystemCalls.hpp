#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// The console's only contact with the system: one read or write call on a
// descriptor, and the set-up of the standard streams. Each platform has its
// own file for them.

inline constexpr int standardInputDescriptor = 0;
inline constexpr int standardOutputDescriptor = 1;

// What one call moved: a count of bytes (0 at the end of input), or the
// errno of its failure.
struct Transfer {
    std::size_t count = 0;
    int error = 0;
};

[[nodiscard]] Transfer readSome(int descriptor, std::span<char> into);
[[nodiscard]] Transfer writeSome(int descriptor, std::string_view bytes);

// How the platform's text files end a line.
enum class LineEnds { newline, carriageReturnNewline };

// Readies the standard streams for the console's own buffers and gives the
// line ends the output buffer must write itself.
LineEnds prepareStandardStreams();
