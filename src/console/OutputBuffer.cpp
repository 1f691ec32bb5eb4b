#include "console/OutputBuffer.hpp"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <utility>

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the buffer is filled by writes
OutputBuffer::OutputBuffer(WriteCall writeCall, LineEnds lineEnds)
    : write(std::move(writeCall)), carriageReturns(lineEnds == LineEnds::carriageReturnNewline) {
    holdUpTo(held.data());
}

bool OutputBuffer::writeHeld() {
    assert(!lent && "nothing is written while a writer holds the room");
    if (failed != 0) {
        return false;
    }
    std::string_view rest(held.data(), static_cast<std::size_t>(next - held.data()));
    holdUpTo(held.data());
    while (!rest.empty()) {
        const Transfer written = write(rest);
        if (written.error == EINTR) {
            continue;
        }
        if (written.error != 0 || written.count == 0) {
            // No progress and no reason is a failure too: do not spin on it.
            failed = written.error != 0 ? written.error : EIO;
            holdUpTo(held.data());
            return false;
        }
        rest.remove_prefix(std::min(written.count, rest.size()));
    }
    return true;
}

int OutputBuffer::sync() {
    return writeHeld() ? 0 : -1;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return writeHeld() ? traits_type::not_eof(c) : traits_type::eof();
    }
    const char byte = traits_type::to_char_type(c);
    return appendAcrossWrites({&byte, 1}) == 1 ? c : traits_type::eof();
}

std::streamsize OutputBuffer::xsputn(const char* bytes, std::streamsize count) {
    return static_cast<std::streamsize>(
        appendAcrossWrites({bytes, static_cast<std::size_t>(count)}));
}

std::size_t OutputBuffer::hold(std::string_view bytes) {
    if (failed != 0) {
        return 0;
    }
    char* const end = held.data() + capacity;
    char* to = next;
    std::size_t taken = 0;
    if (!carriageReturns) {
        taken = std::min(static_cast<std::size_t>(end - to), bytes.size());
        to = std::copy_n(bytes.data(), taken, to);
    } else {
        while (taken < bytes.size() && to != end) {
            if (bytes[taken] == '\n') {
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
    assert(!lent && "nothing is appended while a writer holds the room");
    std::size_t taken = 0;
    while (failed == 0) {
        taken += hold(bytes.substr(taken));
        if (taken == bytes.size() || !writeHeld()) {
            break;
        }
    }
    return taken;
}
