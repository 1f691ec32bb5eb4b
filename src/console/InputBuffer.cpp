#include "console/InputBuffer.hpp"

#include <cerrno>
#include <utility>

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the block is filled by reads
InputBuffer::InputBuffer(ReadCall readCall, GiveBackCall giveBackCall, OutputBuffer& tiedOutput)
    : read(std::move(readCall)), giveBack(std::move(giveBackCall)), tied(tiedOutput) {}

InputBuffer::Refill InputBuffer::refill() {
    next = 0;
    filled = 0;
    if (ending != Refill::more) {
        return ending;
    }
    if (!tied.writeHeld()) {
        ending = Refill::stopped;
        return ending;
    }
    Transfer got;
    do {
        got = read(block);
    } while (got.error == EINTR);
    if (got.error != 0 || got.count == 0) {
        failed = got.error;
        ending = failed != 0 ? Refill::stopped : Refill::end;
        return ending;
    }
    filled = got.count;
    return Refill::more;
}

void InputBuffer::giveBackUnused() {
    if (next < filled) {
        giveBack(filled - next);
    }
    next = filled;
    ending = Refill::end;
}
