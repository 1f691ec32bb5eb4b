#include "app/WordInput.hpp"

#include <istream>
#include <streambuf>

namespace {

using Traits = std::istream::traits_type;

}  // namespace

WordReader::WordReader(std::istream& input)
    : in(input), characters(std::use_facet<std::ctype<char>>(input.getloc())) {}

// Calls keep(c) for each byte of the word at the stream's position until a
// blank, the end of input, or keep returning false; sets eofbit at the end.
template <typename Keep>
void WordReader::scanWord(Keep keep) {
    std::streambuf& source = *in.rdbuf();
    for (Traits::int_type next = source.sgetc();; next = source.snextc()) {
        if (Traits::eq_int_type(next, Traits::eof())) {
            in.setstate(std::ios::eofbit);
            return;
        }
        const char c = Traits::to_char_type(next);
        if (characters.is(std::ctype_base::space, c) || !keep(c)) {
            return;
        }
    }
}

std::optional<Word> WordReader::readWord() {
    const std::istream::sentry wordStart(in);  // skips the blanks before it
    if (!wordStart) {
        return std::nullopt;
    }
    Word word;
    scanWord([&word](char c) {
        word.tooLong = word.text.size() == maxWordLength;
        if (!word.tooLong) {
            word.text.push_back(c);
        }
        return !word.tooLong;
    });
    return word;
}

void WordReader::skipRestOfWord() {
    scanWord([](char) { return true; });
}
