#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/Console.hpp"
#include "console/SystemCalls.hpp"

// The console's read and write calls played by a test: the input handed out
// a few bytes per read, the output taken until the device is full, and each
// call logged in the order made.
struct FakeSystem {
    static constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

    std::string input;
    std::size_t bytesPerRead = unlimited;
    int errorAtEnd = 0;            // the errno a read gives once the input is used up; 0: its end
    std::size_t room = unlimited;  // bytes written before a write fails with ENOSPC
    std::size_t bytesPerWrite = unlimited;  // more is left to the next write
    int interruptions = 0;                  // calls that fail with EINTR before each real one
    bool writesTakeNothing = false;         // every write takes no byte and gives no reason
    bool logCalls = true;                   // off where a run makes too many calls to keep

    // What happened.
    std::string written;
    std::size_t consumed = 0;
    std::size_t readsAfterTheEnd = 0;
    std::size_t unreadBytes = 0;  // bytes read, then given back unused by unread
    std::vector<std::string>
        calls;  // "read N", "read end", "read failed", "write N", "write failed", "unread N"

    IoResult read(std::span<char> into) {
        if (interrupt()) {
            return {0, EINTR};
        }
        if (consumed == input.size()) {
            ++readsAfterTheEnd;
            log(errorAtEnd == 0 ? "read end" : "read failed");
            return {0, errorAtEnd};
        }
        const std::size_t count = std::min({into.size(), bytesPerRead, input.size() - consumed});
        std::copy_n(input.data() + consumed, count, into.data());
        consumed += count;
        log("read ", count);
        return {count, 0};
    }

    IoResult write(std::string_view bytes) {
        if (interrupt()) {
            return {0, EINTR};
        }
        if (writesTakeNothing) {
            log("write ", 0);
            return {0, 0};
        }
        const std::size_t count = std::min({bytes.size(), bytesPerWrite, room - written.size()});
        if (count == 0) {
            log("write failed");
            return {0, ENOSPC};
        }
        written.append(bytes.substr(0, count));
        log("write ", count);
        return {count, 0};
    }

    void unread(std::size_t count) {
        unreadBytes += count;
        log("unread ", count);
    }

  private:
    void log(const std::string& call) {
        if (logCalls) {
            calls.push_back(call);
        }
    }
    void log(const std::string& call, std::size_t count) {
        if (logCalls) {
            calls.push_back(call + std::to_string(count));
        }
    }

    bool interrupt() {
        if (interruptions == 0) {
            return false;
        }
        if (interruptedSoFar < interruptions) {
            ++interruptedSoFar;
            return true;
        }
        interruptedSoFar = 0;
        return false;
    }

    int interruptedSoFar = 0;
};

// A console over the fake calls, with the given line ends.
inline Console consoleOver(FakeSystem& system, LineEnds lineEnds = LineEnds::newline) {
    return {[&system](std::span<char> into) { return system.read(into); },
            [&system](std::string_view bytes) { return system.write(bytes); },
            [&system](std::size_t count) { system.unread(count); }, lineEnds};
}
