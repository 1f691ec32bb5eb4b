#pragma once

#include <cstddef>
#include <iosfwd>
#include <locale>
#include <optional>
#include <string>

// The longest word kept; a longer one is too long to be an answer, and memory
// stays bounded whatever the input.
inline constexpr std::size_t maxWordLength = 65536;

struct Word {
    std::string text;      // at most maxWordLength bytes
    bool tooLong = false;  // more of it followed; the rest is still unread
};

// Reads whitespace-separated words from a stream, as `input >> word` would,
// but keeps no more of a word than the limit.
class WordReader {
  public:
    explicit WordReader(std::istream& input);

    // Skips blanks and reads one word, stopping at the byte that makes it too
    // long. Finding no word (end of input, a failed stream) fails the stream
    // and gives nothing.
    [[nodiscard]] std::optional<Word> readWord();
    // Reads through what is left of a word without keeping it.
    void skipRestOfWord();

    [[nodiscard]] const std::istream& stream() const { return in; }

  private:
    template <typename Keep>
    void scanWord(Keep keep);

    std::istream& in;
    const std::ctype<char>& characters;  // the stream's own notion of a blank
};
