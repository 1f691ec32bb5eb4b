#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/InputBuffer.hpp"

// The longest word kept; a longer one is too long to be an answer, and memory
// stays bounded whatever the input.
inline constexpr std::size_t maxWordLength = 65536;

enum class WordRead {
    word,     // a whole word, now in word()
    tooLong,  // its first maxWordLength bytes are in word(); the rest is unread
    none,     // the input ended or failed before a whole word
};

// Reads words separated by blanks (space, tab, and the line and page ends), as
// `input >> word` does in the "C" locale. A word is taken where it lies in the
// input's block, and copied only when it reaches across a refill, so that no
// more of it is kept than the limit. A word that a failed read cuts is not a
// word: the input ends at the last whole one.
class WordReader {
  public:
    explicit WordReader(InputBuffer& input) : in(input) {}

    [[nodiscard]] WordRead readWord();
    // Reads through what is left of a word too long to keep; false when a
    // failed read cut it.
    [[nodiscard]] bool skipRestOfWord();

    // Valid until the next read.
    [[nodiscard]] std::string_view word() const { return current; }
    // Whether a read has found no word: nothing more will come.
    [[nodiscard]] bool exhausted() const { return noMoreWords; }

  private:
    WordRead noWord();
    WordRead readAcrossRefills(std::string_view start);

    InputBuffer& in;
    std::string_view current;
    std::string crossing;  // a word that reaches across a refill
    bool noMoreWords = false;
};
