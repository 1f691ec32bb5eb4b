/*
 * Formats a number in a stack array, then appends it, for when the block lacks room.
 */
#include "console/TextWriter.hpp"

#include <array>

template <typename Number>
void TextWriter::appendNumber(OutputBuffer& output, Number value,
                              char* (*writeNumber)(char*, Number)) {
    std::array<char, longestNumberText> digits{};
    output.append({digits.data(), writeNumber(digits.data(), value)});
}

// Callers see only the declaration, so each number type needs its instantiation here.
template void TextWriter::appendNumber(OutputBuffer&, std::int64_t, char* (*)(char*, std::int64_t));
template void TextWriter::appendNumber(OutputBuffer&, double, char* (*)(char*, double));
