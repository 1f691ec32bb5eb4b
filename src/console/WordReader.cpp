#include "console/WordReader.hpp"

#include <streambuf>

namespace {

using Traits = std::istream::traits_type;

bool isEnd(Traits::int_type c) {
    return Traits::eq_int_type(c, Traits::eof());
}

}  // namespace

WordReader::WordReader(std::istream& input)
    : in(input), characters(std::use_facet<std::ctype<char>>(input.getloc())) {
    text.reserve(32);
}

WordRead WordReader::readWord() {
    text.clear();
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return WordRead::none;
    }
    std::streambuf& source = *in.rdbuf();
    Traits::int_type next = source.sgetc();
    while (!isEnd(next) && isBlank(next)) {
        next = source.snextc();
    }
    if (isEnd(next)) {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return WordRead::none;
    }
    do {
        if (text.size() == maxWordLength) {
            return WordRead::tooLong;
        }
        text.push_back(Traits::to_char_type(next));
        next = source.snextc();
    } while (!isEnd(next) && !isBlank(next));
    if (isEnd(next)) {
        in.setstate(std::ios::eofbit);
    }
    return WordRead::word;
}

void WordReader::skipRestOfWord() {
    std::streambuf& source = *in.rdbuf();
    Traits::int_type next = source.sgetc();
    while (!isEnd(next) && !isBlank(next)) {
        next = source.snextc();
    }
    if (isEnd(next)) {
        in.setstate(std::ios::eofbit);
    }
}
