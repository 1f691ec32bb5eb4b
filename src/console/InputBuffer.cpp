#include "console/InputBuffer.hpp"

#include <algorithm>
#include <cerrno>
#include <utility>

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the block is filled by reads
InputBuffer::InputBuffer(ReadCall readCall, UnreadCall unreadCall, OutputBuffer& tiedOutput)
    : read(std::move(readCall)), unread(std::move(unreadCall)), tied(tiedOutput) {
    holdBytes(0);
}

void InputBuffer::holdBytes(std::size_t count) {
    block.at(count) = '\n';
    block.at(count + 1) = '\0';
    firstUnused = block.data();
    endOfBytes = block.data() + count;
}

InputBuffer::Refill InputBuffer::refill() {
    holdBytes(0);
    if (ending != Refill::more) {
        return ending;
    }
    if (!tied.flush()) {
        ending = Refill::stopped;
        return ending;
    }
    IoResult got;
    do {
        got = read(std::span(block).first(capacity));
    } while (got.error == EINTR);
    if (got.error != 0 || got.count == 0) {
        failed = got.error;
        ending = failed != 0 ? Refill::stopped : Refill::end;
        return ending;
    }
    holdBytes(std::min(got.count, capacity));
    return Refill::more;
}

void InputBuffer::unreadRest() {
    if (firstUnused < endOfBytes) {
        unread(static_cast<std::size_t>(endOfBytes - firstUnused));
    }
    firstUnused = endOfBytes;
    ending = Refill::end;
}
