#pragma once

#include <cstddef>
#include <istream>
#include <locale>
#include <string>
#include <string_view>

// The longest word kept; a longer one is too long to be an answer, and memory
// stays bounded whatever the input.
inline constexpr std::size_t maxWordLength = 65536;

enum class WordRead {
    word,     // a whole word, now in word()
    tooLong,  // its first maxWordLength bytes are in word(); the rest is unread
    none,     // the input ended (or failed) before a word; the stream has failed
};

// Reads whitespace-separated words from a stream, as `input >> word` would,
// but keeps no more of a word than the limit, in one string used again for
// each word. A word ended by the end of input sets eofbit, so that nothing is
// read after it.
class WordReader {
  public:
    explicit WordReader(std::istream& input);

    [[nodiscard]] WordRead readWord();
    // Reads through what is left of a word too long to keep.
    void skipRestOfWord();

    [[nodiscard]] std::string_view word() const { return text; }
    [[nodiscard]] const std::istream& stream() const { return in; }

  private:
    [[nodiscard]] bool isBlank(std::istream::int_type c) const {
        return characters.is(std::ctype_base::space, std::istream::traits_type::to_char_type(c));
    }

    std::istream& in;
    const std::ctype<char>& characters;  // the stream's own notion of a blank
    std::string text;
};
