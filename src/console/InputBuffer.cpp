/*
 * Fills one block at a time; setBufferedBytes places the end mark and both pointers together, so
 * that they always agree. The first result other than more stays in ending, and later refills give
 * it without reading.
 */
#include "console/InputBuffer.hpp"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <utility>

#include "base/Blank.hpp"

static_assert(isBlank(InputBuffer::endMark.front()) && !isBlank(InputBuffer::endMark.back()),
              "the end mark is a blank, then a byte that is no blank");

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the block is filled by reads
InputBuffer::InputBuffer(ReadCall read, UnreadCall unread, OutputBuffer& tiedOutput)
    : readCall(std::move(read)), unreadCall(std::move(unread)), tied(tiedOutput) {
    setBufferedBytes(0);
}

void InputBuffer::setBufferedBytes(std::size_t count) {
    std::copy(endMark.begin(), endMark.end(), block.begin() + static_cast<std::ptrdiff_t>(count));
    firstUnread = block.data();
    endOfBytes = block.data() + count;
}

InputBuffer::Refill InputBuffer::refill() {
    // Done first, so that each early return leaves nothing unread.
    setBufferedBytes(0);
    if (ending != Refill::more) {
        return ending;
    }
    if (!tied.flush()) {
        ending = Refill::stopped;
        return ending;
    }
    IoResult got;
    do {
        // Leaves the end mark's two bytes out of the read.
        got = readCall(std::span(block).first(capacity));
    } while (got.error == EINTR);
    if (got.error != 0 || got.count == 0) {
        failed = got.error;
        ending = failed != 0 ? Refill::stopped : Refill::end;
        return ending;
    }
    setBufferedBytes(std::min(got.count, capacity));
    return Refill::more;
}

void InputBuffer::unreadRest() {
    if (firstUnread < endOfBytes) {
        unreadCall(static_cast<std::size_t>(endOfBytes - firstUnread));
    }
    // Moves to the end of the bytes, where the end mark still stops a scan.
    firstUnread = endOfBytes;
    ending = Refill::end;
}
