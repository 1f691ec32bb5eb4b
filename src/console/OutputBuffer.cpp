/*
 * Takes the appends that the inline path cannot, copying them into the block in portions with a
 * flush between portions. The inline space is zero while newlines need translation or once a write
 * has failed, so every non-empty append then comes here. Bytes leave the block only through
 * flush(), so the last ones stay pending until it is called.
 */
#include "console/OutputBuffer.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the buffer is filled by writes
OutputBuffer::OutputBuffer(WriteCall writeCall, LineEnds lineEnds)
    : write(std::move(writeCall)), carriageReturns(lineEnds == LineEnds::carriageReturnNewline) {
    setPendingEnd(block.data());
}

bool OutputBuffer::flush() {
    assert(!reserved && "nothing is written while a writer holds the block's free space");
    if (failed != 0) {
        return false;
    }
    // Set before setPendingEnd(), which reads it to close the inline path after a failure.
    failed = writeWhole(write, {block.data(), static_cast<std::size_t>(next - block.data())});
    // Emptied either way: after a failure nothing more is buffered.
    setPendingEnd(block.data());
    return failed == 0;
}

std::size_t OutputBuffer::buffer(std::string_view bytes) {
    return carriageReturns ? bufferWithCarriageReturns(bytes) : bufferAsIs(bytes);
}

std::size_t OutputBuffer::bufferAsIs(std::string_view bytes) {
    const std::size_t taken =
        std::min(static_cast<std::size_t>(block.data() + capacity - next), bytes.size());
    setPendingEnd(std::copy_n(bytes.data(), taken, next));
    return taken;
}

std::size_t OutputBuffer::bufferWithCarriageReturns(std::string_view bytes) {
    char* const end = block.data() + capacity;
    char* to = next;
    std::size_t taken = 0;
    while (taken < bytes.size() && to != end) {
        if (bytes[taken] == '\n') {
            if (end - to < 2) {
                break;  // the pair is never split across two writes
            }
            *to++ = '\r';
        }
        *to++ = bytes[taken++];
    }
    setPendingEnd(to);
    return taken;
}

std::size_t OutputBuffer::appendAcrossWrites(std::string_view bytes) {
    std::size_t taken = 0;
    while (failed == 0) {
        // Without translation, ten bytes arriving at 65530 pending go in as 6, a flush, then 4; an
        // exact fit stays pending, unflushed.
        taken += buffer(bytes.substr(taken));
        if (taken == bytes.size() || !flush()) {
            break;
        }
    }
    return taken;
}
