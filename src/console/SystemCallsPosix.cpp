#include <poll.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include "console/SystemCalls.hpp"

namespace {

// Two names for one value on some systems, two values on others.
constexpr int alsoWouldBlock = EWOULDBLOCK;

bool wouldBlock(int error) {
    return error == EAGAIN || error == alsoWouldBlock;
}

// Waits, without a time limit, until the descriptor is ready for the events;
// gives the errno of a wait that failed (EINTR, which the caller retries, among
// them), or 0.
int awaitReady(int descriptor, short events) {
    pollfd watched{descriptor, events, 0};
    if (poll(&watched, 1, -1) < 0) {
        return errno;
    }
    return (watched.revents & POLLNVAL) != 0 ? EBADF : 0;
}

// Makes the call until it is not refused for want of readiness.
template <typename Call>
IoResult untilReady(int descriptor, short events, Call call) {
    for (;;) {
        const ssize_t moved = call();
        if (moved >= 0) {
            return {static_cast<std::size_t>(moved), 0};
        }
        const int error = errno;
        if (!wouldBlock(error)) {
            return {0, error};
        }
        if (const int waitError = awaitReady(descriptor, events); waitError != 0) {
            return {0, waitError};
        }
    }
}

}  // namespace

IoResult readSome(int descriptor, std::span<char> into) {
    return untilReady(descriptor, POLLIN,
                      [&] { return read(descriptor, into.data(), into.size()); });
}

IoResult writeSome(int descriptor, std::string_view bytes) {
    return untilReady(descriptor, POLLOUT,
                      [&] { return write(descriptor, bytes.data(), bytes.size()); });
}

// A pipe or a terminal refuses with ESPIPE, which leaves it as it was.
void unread(int descriptor, std::size_t count) {
    if (count > 0) {
        static_cast<void>(lseek(descriptor, -static_cast<off_t>(count), SEEK_CUR));
    }
}

LineEnds prepareStandardStreams() {
    return LineEnds::newline;
}

// Read from the environment as setlocale(LC_CTYPE, "") reads it, without
// loading the locale: the program's own reading and writing never depend on it.
CharacterSet errorsCharacterSet() {
    for (const char* const variable : std::array{"LC_ALL", "LC_CTYPE", "LANG"}) {
        // NOLINTNEXTLINE(concurrency-mt-unsafe): the program has one thread
        const char* const name = std::getenv(variable);
        if (name != nullptr && *name != '\0') {
            return characterSetOfLocale(name);
        }
    }
    return CharacterSet::other;
}

std::vector<std::string> programArguments(int argc, char** argv) {
    return {argv + std::min(argc, 1), argv + argc};
}
