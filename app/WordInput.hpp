#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

// The longest word kept; a longer one is too long to be an answer, and memory
// stays bounded whatever the input.
inline constexpr std::size_t maxWordLength = 65536;

struct Word {
    std::string text;      // at most maxWordLength bytes
    bool tooLong = false;  // more of it followed; the rest is still unread
};

// Skips blanks and reads one word, stopping at the byte that makes it too
// long. Finding no word (end of input, a failed stream) fails the stream and
// gives nothing.
[[nodiscard]] std::optional<Word> readWord(std::istream& input);

// Reads through what is left of a word without keeping it.
void skipRestOfWord(std::istream& input);
