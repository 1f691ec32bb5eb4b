#include "console/InputBuffer.hpp"

#include <cerrno>
#include <utility>

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the block is filled by reads
InputBuffer::InputBuffer(ReadCall readCall, GiveBackCall giveBackCall, std::ostream& tiedOutput)
    : read(std::move(readCall)), giveBack(std::move(giveBackCall)), tied(tiedOutput) {}

InputBuffer::Refill InputBuffer::refill() {
    next = 0;
    filled = 0;
    if (ended) {
        return failed != 0 || tied.fail() ? Refill::stopped : Refill::end;
    }
    if (!tied.flush()) {
        ended = true;
        return Refill::stopped;
    }
    Transfer got;
    do {
        got = read(block);
    } while (got.error == EINTR);
    if (got.error != 0 || got.count == 0) {
        failed = got.error;
        ended = true;
        return failed != 0 ? Refill::stopped : Refill::end;
    }
    filled = got.count;
    return Refill::more;
}

void InputBuffer::giveBackUnused() {
    if (next < filled) {
        giveBack(filled - next);
    }
    next = filled;
    ended = true;
}
