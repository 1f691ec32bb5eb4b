/*
 * Owns real kernel descriptors for the length of a test, so that system calls can be tried on a
 * pipe, a socket pair or a file. A system call that fails in a constructor shows only in made() or
 * isReady(), so a test checks these before it uses a descriptor. drainNow() needs its descriptor
 * made non-blocking first, or it would wait on an empty pipe whose other end is open.
 */
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Real descriptors for the tests of the system calls (POSIX only).

// Both ends of a pipe or a socket pair, closed when it goes out of scope.
class DescriptorPair {
  public:
    enum class Kind { pipe, socketPair };
    explicit DescriptorPair(Kind kind) {
        const int made = kind == Kind::pipe ? pipe(ends.data())
                                            : socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data());
        if (made != 0) {
            ends = {-1, -1};
        }
    }
    DescriptorPair(const DescriptorPair&) = delete;
    DescriptorPair& operator=(const DescriptorPair&) = delete;
    DescriptorPair(DescriptorPair&&) = delete;
    DescriptorPair& operator=(DescriptorPair&&) = delete;
    ~DescriptorPair() {
        closeEnd(0);
        closeEnd(1);
    }

    // Looks at the read end alone, so it also turns false after closeReadEnd().
    [[nodiscard]] bool made() const { return ends[0] >= 0; }
    [[nodiscard]] int readEnd() const { return ends[0]; }
    [[nodiscard]] int writeEnd() const { return ends[1]; }
    void closeWriteEnd() { closeEnd(1); }
    void closeReadEnd() { closeEnd(0); }

  private:
    void closeEnd(std::size_t which) {
        if (ends.at(which) >= 0) {
            close(ends.at(which));
            // Marks the end as closed, so that the destructor passes over one the test closed
            // early.
            ends.at(which) = -1;
        }
    }

    std::array<int, 2> ends{-1, -1};
};

inline bool makeNonBlocking(int descriptor) {
    const int flags = fcntl(descriptor, F_GETFL);
    // F_SETFL replaces the whole set of status flags, so the new one is added to those already
    // there.
    return flags >= 0 && fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Takes everything a non-blocking pipe holds now.
inline std::size_t drainNow(int descriptor) {
    std::size_t total = 0;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = read(descriptor, buffer.data(), buffer.size());
        if (got <= 0) {
            return total;
        }
        total += static_cast<std::size_t>(got);
    }
}

// A temporary file holding the given bytes, read from its start, removed when
// it goes out of scope.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& content) {
        std::string pattern = testing::TempDir() + "table-service-XXXXXX";
        descriptor = mkstemp(pattern.data());
        if (descriptor < 0) {
            return;
        }
        // By now mkstemp has put the real name in place of the X's; the destructor needs it for
        // unlink.
        path = pattern;
        std::string_view rest = content;
        while (!rest.empty()) {
            const ssize_t written = write(descriptor, rest.data(), rest.size());
            if (written <= 0) {
                return;
            }
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        // Writing left the offset at the end; without going back, a reader would meet the end of
        // the file at once.
        ready = lseek(descriptor, 0, SEEK_SET) == 0;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile(TemporaryFile&&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile() {
        if (descriptor >= 0) {
            close(descriptor);
            unlink(path.c_str());
        }
    }

    [[nodiscard]] bool isReady() const { return ready; }
    [[nodiscard]] int get() const { return descriptor; }
    [[nodiscard]] off_t offset() const { return lseek(descriptor, 0, SEEK_CUR); }
    // All it holds, whatever the offset.
    [[nodiscard]] std::string content() const {
        std::string all;
        std::array<char, 4096> buffer{};
        ssize_t got = 0;
        // pread leaves the descriptor's offset alone, so offset() gives the same before and after.
        // For 5000 bytes it reads 4096 at 0, then 904 at 4096, then none at 5000, which ends the
        // loop.
        while ((got = pread(descriptor, buffer.data(), buffer.size(),
                            static_cast<off_t>(all.size()))) > 0) {
            all.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return all;
    }

  private:
    int descriptor = -1;
    std::string path;
    bool ready = false;
};
