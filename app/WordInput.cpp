#include "app/WordInput.hpp"

#include <istream>
#include <locale>
#include <streambuf>

namespace {

using Traits = std::istream::traits_type;

// Calls keep(c) for each byte of the word at the stream's position until a
// blank, the end of input, or keep returning false; sets eofbit at the end.
template <typename Keep>
void scanWord(std::istream& input, Keep keep) {
    // The stream's own notion of a blank, as `input >> word` uses it.
    const auto& characters = std::use_facet<std::ctype<char>>(input.getloc());
    std::streambuf& source = *input.rdbuf();
    for (Traits::int_type next = source.sgetc();; next = source.snextc()) {
        if (Traits::eq_int_type(next, Traits::eof())) {
            input.setstate(std::ios::eofbit);
            return;
        }
        const char c = Traits::to_char_type(next);
        if (characters.is(std::ctype_base::space, c) || !keep(c)) {
            return;
        }
    }
}

}  // namespace

std::optional<Word> readWord(std::istream& input) {
    const std::istream::sentry wordStart(input);  // skips the blanks before it
    if (!wordStart) {
        return std::nullopt;
    }
    Word word;
    scanWord(input, [&word](char c) {
        word.tooLong = word.text.size() == maxWordLength;
        if (!word.tooLong) {
            word.text.push_back(c);
        }
        return !word.tooLong;
    });
    return word;
}

void skipRestOfWord(std::istream& input) {
    scanWord(input, [](char) { return true; });
}
