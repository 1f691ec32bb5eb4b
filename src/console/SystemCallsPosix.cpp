#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "console/SystemCalls.hpp"

Transfer readSome(int descriptor, std::span<char> into) {
    const ssize_t got = read(descriptor, into.data(), into.size());
    return got < 0 ? Transfer{0, errno} : Transfer{static_cast<std::size_t>(got), 0};
}

Transfer writeSome(int descriptor, std::string_view bytes) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    return written < 0 ? Transfer{0, errno} : Transfer{static_cast<std::size_t>(written), 0};
}

LineEnds prepareStandardStreams() {
    return LineEnds::newline;
}
