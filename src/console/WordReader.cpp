#include "console/WordReader.hpp"

#include <algorithm>

// A word that fits in a block is never too long, so only one that crosses a
// refill is counted.
static_assert(InputBuffer::capacity <= maxWordLength);

namespace {

std::size_t blanksAtFront(std::string_view text) {
    return static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), isBlank) -
                                    text.begin());
}

std::size_t wordAtFront(std::string_view text) {
    return static_cast<std::size_t>(std::find_if(text.begin(), text.end(), isBlank) - text.begin());
}

}  // namespace

WordRead WordReader::noWord() {
    noMoreWords = true;
    return WordRead::none;
}

WordRead WordReader::readAtTheBlocksEnd() {
    // Only blanks are left: the next word starts in a later block.
    while (blanksAtFront(in.unread()) == in.unread().size()) {
        if (in.refill() != InputBuffer::Refill::more) {
            return noWord();
        }
    }
    const std::string_view rest = in.unread();
    const std::size_t blanks = blanksAtFront(rest);
    const std::size_t length = wordAtFront(rest.substr(blanks));
    if (blanks + length < rest.size()) {  // whole in this block, a blank after it
        in.consume(blanks + length);
        foundWord = rest.substr(blanks, length);
        return WordRead::word;
    }
    in.consume(blanks);
    return readAcrossRefills(rest.substr(blanks));
}

WordRead WordReader::readAcrossRefills(std::string_view start) {
    carryOver.assign(start);
    in.consume(start.size());
    for (;;) {
        const InputBuffer::Refill refill = in.refill();
        if (refill == InputBuffer::Refill::stopped) {
            return noWord();
        }
        const std::string_view rest = in.unread();
        const std::size_t length = wordAtFront(rest);
        const std::size_t kept = std::min(length, maxWordLength - carryOver.size());
        carryOver.append(rest.substr(0, kept));
        in.consume(kept);
        if (kept < length) {
            return WordRead::tooLong;
        }
        if (refill == InputBuffer::Refill::end || length < rest.size()) {
            carryOver += ' ';  // where a scanner stops, as after a word in the block
            foundWord = {carryOver.data(), carryOver.size() - 1};
            return WordRead::word;
        }
    }
}

bool WordReader::skipRestOfWord() {
    for (;;) {
        const std::string_view rest = in.unread();
        const std::size_t length = wordAtFront(rest);
        in.consume(length);
        if (length < rest.size()) {
            return true;
        }
        const InputBuffer::Refill refill = in.refill();
        if (refill == InputBuffer::Refill::stopped) {
            noWord();
            return false;
        }
        if (refill == InputBuffer::Refill::end) {
            return true;
        }
    }
}
