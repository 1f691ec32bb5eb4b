/*
 * Gathers output in a fixed block and hands it to the write call once more text arrives than fits,
 * or on a flush. appendAcrossWrites alternates hold, which copies what fits, with flush, which
 * empties the block, until the text is used up or a write fails. Both end in holdUpTo, which keeps
 * the room for inline appends in step with the position.
 */
#include "console/OutputBuffer.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the buffer is filled by writes
OutputBuffer::OutputBuffer(WriteCall writeCall, LineEnds lineEnds)
    : write(std::move(writeCall)), carriageReturns(lineEnds == LineEnds::carriageReturnNewline) {
    holdUpTo(held.data());
}

bool OutputBuffer::flush() {
    assert(!reserved && "nothing is written while a writer holds the room");
    if (failed != 0) {
        return false;
    }
    // Stored before holdUpTo reads it: an error here leaves the inline room at 0, so later text
    // goes to appendAcrossWrites, which then takes none.
    failed = writeWhole(write, {held.data(), static_cast<std::size_t>(next - held.data())});
    // Emptied either way: after a failure nothing more is held.
    holdUpTo(held.data());
    return failed == 0;
}

std::size_t OutputBuffer::hold(std::string_view bytes) {
    char* const end = held.data() + capacity;
    char* to = next;
    std::size_t taken = 0;
    if (!carriageReturns) {
        taken = std::min(static_cast<std::size_t>(end - to), bytes.size());
        to = std::copy_n(bytes.data(), taken, to);
    } else {
        while (taken < bytes.size() && to != end) {
            if (bytes[taken] == '\n') {
                // With 65,535 bytes held, a newline waits for the next block and this one goes out
                // a byte short.
                if (end - to < 2) {
                    break;  // the pair is never split across two writes
                }
                *to++ = '\r';
            }
            *to++ = bytes[taken++];
        }
    }
    holdUpTo(to);
    return taken;
}

std::size_t OutputBuffer::appendAcrossWrites(std::string_view bytes) {
    assert(!reserved && "nothing is appended while a writer holds the room");
    std::size_t taken = 0;
    while (failed == 0) {
        taken += hold(bytes.substr(taken));
        // Text that exactly fills the block stays held until more text or a flush comes.
        if (taken == bytes.size() || !flush()) {
            break;
        }
    }
    return taken;
}
