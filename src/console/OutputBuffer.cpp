#include "console/OutputBuffer.hpp"

#include <algorithm>
#include <cerrno>
#include <utility>

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the buffer is filled by writes
OutputBuffer::OutputBuffer(WriteCall writeCall, LineEnds lineEnds)
    : write(std::move(writeCall)), carriageReturns(lineEnds == LineEnds::carriageReturnNewline) {}

bool OutputBuffer::writeHeld() {
    std::string_view rest(held.data(), used);
    used = 0;
    while (failed == 0 && !rest.empty()) {
        const Transfer written = write(rest);
        if (written.error == EINTR) {
            continue;
        }
        if (written.error != 0) {
            failed = written.error;
        } else if (written.count == 0) {
            failed = EIO;  // no progress and no reason: do not spin on it
        } else {
            rest.remove_prefix(std::min(written.count, rest.size()));
        }
    }
    return failed == 0;
}

int OutputBuffer::sync() {
    return writeHeld() ? 0 : -1;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return writeHeld() ? traits_type::not_eof(c) : traits_type::eof();
    }
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::size_t OutputBuffer::hold(std::string_view bytes) {
    const std::size_t room = held.size() - used;
    if (!carriageReturns) {
        const std::size_t taken = std::min(room, bytes.size());
        std::copy_n(bytes.data(), taken, held.data() + used);
        used += taken;
        return taken;
    }
    std::size_t taken = 0;
    while (taken < bytes.size() && used < held.size()) {
        if (bytes[taken] == '\n') {
            if (held.size() - used < 2) {
                break;  // the pair is never split across two writes
            }
            held.at(used++) = '\r';
        }
        held.at(used++) = bytes[taken++];
    }
    return taken;
}

std::streamsize OutputBuffer::xsputn(const char* bytes, std::streamsize count) {
    std::string_view rest(bytes, static_cast<std::size_t>(count));
    while (failed == 0) {
        rest.remove_prefix(hold(rest));
        if (rest.empty() || !writeHeld()) {
            break;
        }
    }
    return count - static_cast<std::streamsize>(rest.size());
}
