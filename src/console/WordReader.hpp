#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Blank.hpp"
#include "console/InputBuffer.hpp"

// The longest word kept; a longer one is too long to be an answer, and memory
// stays bounded whatever the input.
inline constexpr std::size_t maxWordLength = 65536;

enum class WordRead {
    word,     // a whole word, scanned by the scanner
    tooLong,  // longer than maxWordLength bytes, which are read; the rest is unread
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

    // Reads a word, scanned by `scan`: given the first byte of a word, which a
    // blank follows, the scanner gives the first blank after it, and keeps
    // what it needs of the word. The usual word, which lies in the block with
    // a blank after it, is scanned once, inline; one that reaches the block's
    // end is scanned there, then again once it is whole; one too long to keep
    // is not scanned to its end.
    template <typename Scanner>
    [[nodiscard]] WordRead readWord(Scanner& scan) {
        const char* const end = in.unreadEnd();
        const char* start = in.unreadBegin();
        // The end mark's second byte stops this, just past the bytes' end.
        while (isBlank(*start)) {
            ++start;
        }
        if (start <= end) {
            // The end mark's blank stops the scanner at the bytes' end.
            const char* const stop = scan(start);
            if (stop != end) {  // else the word may go on in the next block
                in.consumeUpTo(stop);
                return WordRead::word;
            }
        }
        const WordRead read = readAtTheBlocksEnd();
        if (read == WordRead::word) {
            scan(foundWord.data());
        }
        return read;
    }
    // Reads through what is left of a word too long to keep; false when a
    // failed read cut it.
    [[nodiscard]] bool skipRestOfWord();

    // Whether a read has found no word: nothing more will come.
    [[nodiscard]] bool atEnd() const { return noMoreWords; }

    // Walks a word and keeps where it lies, until the next read.
    class WordScan {
      public:
        const char* operator()(const char* first) {
            begin = first;
            while (!isBlank(*first)) {
                ++first;
            }
            end = first;
            return first;
        }
        [[nodiscard]] std::string_view word() const {
            return {begin, static_cast<std::size_t>(end - begin)};
        }

      private:
        const char* begin = nullptr;
        const char* end = nullptr;
    };

  private:
    // A word, or the blanks before it, that reaches the end of the block; a
    // whole word is left in foundWord, a blank after it.
    WordRead readAtTheBlocksEnd();
    WordRead noWord();
    WordRead readAcrossRefills(std::string_view start);

    InputBuffer& in;
    std::string_view foundWord;
    std::string carryOver;  // a word that reaches across a refill, and a blank
    bool noMoreWords = false;
};
