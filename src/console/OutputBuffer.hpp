#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "console/WholeWrite.hpp"

// Whether the buffer checks the use of its free space by writers: where assert
// checks, in debug builds.
#ifdef NDEBUG
inline constexpr bool checksReservations = false;
#else
inline constexpr bool checksReservations = true;
#endif

// The output descriptor, buffered in a block of 64 KiB that is written when full
// or when flushed, going on after interruptions and short writes. A failed
// write fails every later one, and the buffer keeps the system's reason. With
// carriage-return line ends it writes each newline as CR LF itself.
//
// The program's text goes in through append(), or a TextWriter for a line of
// several pieces, inline and without a virtual call, so that a piece of known
// size is copied in fixed moves.
class OutputBuffer {
  public:
    static constexpr std::size_t capacity = 65536;

    OutputBuffer(WriteCall writeCall, LineEnds lineEnds);

    void append(std::string_view bytes) {
        assert(!reserved && "nothing is appended while a writer holds the block's free space");
        if (bytes.size() <= inlineSpace) {
            std::memcpy(next, bytes.data(), bytes.size());
            next += bytes.size();
            inlineSpace -= bytes.size();
            return;
        }
        appendAcrossWrites(bytes);
    }

    // Where a writer may put bytes in place: from the first byte not pending, as
    // many as the fast path may take (none where every byte must go the slow
    // path: line ends to translate, or a failed write).
    struct Space {
        char* next;
        std::size_t size;
    };
    // Reserves the free space for one writer, which commits what is left of it
    // with commit(). Until then nothing else may be appended: it would lie
    // where the writer writes. Debug builds stop on such an append, or on a
    // second reservation; optimised ones keep no record of it, which would
    // cost every line.
    [[nodiscard]] Space reserve() {
        if constexpr (checksReservations) {
            assert(!reserved && "one writer at a time");
            reserved = true;
        }
        return {next, inlineSpace};
    }
    // Makes the bytes written from the reservation's start up to what is
    // left pending, which must lie within the space reserved.
    void commit(Space left) {
        if constexpr (checksReservations) {
            assert(reserved && "commit() follows reserve()");
            reserved = false;
        }
        next = left.next;
        inlineSpace = left.size;
    }

    // Writes the pending bytes; false once a write has failed.
    bool flush();

    // The errno of the first failed write, or 0.
    [[nodiscard]] int failure() const { return failed; }

  private:
    // Buffers what fits of the bytes, writing the block whenever it is full;
    // gives how many bytes it took.
    std::size_t appendAcrossWrites(std::string_view bytes);
    // Copies what fits of the bytes into the block, as they are or with each
    // newline made CR LF; gives how many it took. Called only while no write
    // has failed.
    std::size_t buffer(std::string_view bytes);
    std::size_t bufferAsIs(std::string_view bytes);
    std::size_t bufferWithCarriageReturns(std::string_view bytes);

    // Sets the end of the pending bytes, and how many the inline path may take
    // from there: none where every byte must go the slow path (line ends to
    // translate, or a failed write, after which nothing more is buffered).
    void setPendingEnd(char* end) {
        next = end;
        inlineSpace = carriageReturns || failed != 0
                          ? 0
                          : static_cast<std::size_t>(block.data() + capacity - next);
    }

    WriteCall write;
    bool carriageReturns;
    int failed = 0;
    // Left unwritten until used: zeroing it would cost every start-up its pages.
    std::array<char, capacity> block;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    char* next = block.data();         // the end of the pending bytes
    std::size_t inlineSpace = 0;
    bool reserved = false;  // for a writer, by reserve(), where reservations are checked
};
