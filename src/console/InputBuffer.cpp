#include "console/InputBuffer.hpp"

#include <cerrno>
#include <utility>

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the block is filled by reads
InputBuffer::InputBuffer(ReadCall readCall, std::ostream& tiedOutput)
    : read(std::move(readCall)), tied(tiedOutput) {}

InputBuffer::int_type InputBuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (ended || !tied.flush()) {
        return traits_type::eof();
    }
    Transfer got;
    do {
        got = read(block);
    } while (got.error == EINTR);
    if (got.error != 0 || got.count == 0) {
        failed = got.error;
        ended = true;
        return traits_type::eof();
    }
    setg(block.data(), block.data(), block.data() + got.count);
    return traits_type::to_int_type(block.front());
}
