#include "console/InputBuffer.hpp"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

constexpr char blankAfterTheBytes = '\n';

}  // namespace

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the block is filled by reads
InputBuffer::InputBuffer(ReadCall readCall, GiveBackCall giveBackCall, OutputBuffer& tiedOutput)
    : read(std::move(readCall)), giveBack(std::move(giveBackCall)), tied(tiedOutput) {
    block.front() = blankAfterTheBytes;
}

InputBuffer::Refill InputBuffer::refill() {
    next = 0;
    filled = 0;
    block.front() = blankAfterTheBytes;
    if (ending != Refill::more) {
        return ending;
    }
    if (!tied.writeHeld()) {
        ending = Refill::stopped;
        return ending;
    }
    Transfer got;
    do {
        got = read(std::span(block).first(capacity));
    } while (got.error == EINTR);
    if (got.error != 0 || got.count == 0) {
        failed = got.error;
        ending = failed != 0 ? Refill::stopped : Refill::end;
        return ending;
    }
    filled = std::min(got.count, capacity);
    block.at(filled) = blankAfterTheBytes;
    return Refill::more;
}

void InputBuffer::giveBackUnused() {
    if (next < filled) {
        giveBack(filled - next);
    }
    next = filled;
    ending = Refill::end;
}
