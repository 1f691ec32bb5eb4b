#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <streambuf>
#include <string_view>

#include "console/SystemCalls.hpp"

// One write call on the output descriptor.
using WriteCall = std::function<Transfer(std::string_view bytes)>;

// The output descriptor, held in a block of 64 KiB that is written when full
// or when flushed, going on after interruptions and short writes. A failed
// write fails every later one, and the buffer keeps the system's reason. With
// carriage-return line ends it writes each newline as CR LF itself.
//
// The program's own text goes in through append(), or a TextWriter for a line
// of several pieces, inline and without a virtual call, so that a piece of
// known size is copied in fixed moves; as a stream buffer it serves the few
// insertions into a std::ostream as well.
class OutputBuffer final : public std::streambuf {
  public:
    static constexpr std::size_t capacity = 65536;

    OutputBuffer(WriteCall writeCall, LineEnds lineEnds);

    void append(std::string_view bytes) {
        if (bytes.size() <= inlineRoom) {
            copyBytes(next, bytes.data(), bytes.size());
            next += bytes.size();
            inlineRoom -= bytes.size();
            return;
        }
        appendAcrossWrites(bytes);
    }

    // Writes what it holds; false once a write has failed.
    bool writeHeld();

    // The errno of the first failed write, or 0.
    [[nodiscard]] int failure() const { return failed; }

  protected:
    int sync() override;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

  private:
    friend class TextWriter;

    // Copies in moves of 64 and 16 bytes, the last one overlapping the one
    // before it (and a short piece in two overlapping moves of 8, 4 or 1
    // bytes), so that a piece whose size is known where it is appended takes a
    // few fixed moves, and a long one a loop of them, with no call and no
    // string instruction.
    static void copyBytes(char* to, const char* from, std::size_t count) {
        if (count >= 16) {
            std::size_t done = 0;
            // Four moves of 16, not one of 64, which compilers make a string
            // instruction.
            for (; done + 64 < count; done += 64) {
                std::memcpy(to + done, from + done, 16);
                std::memcpy(to + done + 16, from + done + 16, 16);
                std::memcpy(to + done + 32, from + done + 32, 16);
                std::memcpy(to + done + 48, from + done + 48, 16);
            }
            for (; done + 16 < count; done += 16) {
                std::memcpy(to + done, from + done, 16);
            }
            std::memcpy(to + count - 16, from + count - 16, 16);
        } else if (count >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + count - 8, from + count - 8, 8);
        } else if (count >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + count - 4, from + count - 4, 4);
        } else if (count > 0) {
            to[0] = from[0];
            to[count / 2] = from[count / 2];
            to[count - 1] = from[count - 1];
        }
    }

    // Holds what fits of the bytes, writing the block whenever it is full;
    // gives how many bytes it took.
    std::size_t appendAcrossWrites(std::string_view bytes);
    // Copies what fits of the bytes, newlines translated; gives how many it took.
    std::size_t hold(std::string_view bytes);

    // Sets the first byte not held yet, and how many the inline path may take
    // from there: none where every byte must go the long way (line ends to
    // translate, or a failed write, after which nothing more is held).
    void holdUpTo(char* end) {
        next = end;
        inlineRoom = carriageReturns || failed != 0
                         ? 0
                         : static_cast<std::size_t>(held.data() + capacity - next);
    }

    WriteCall write;
    bool carriageReturns;
    int failed = 0;
    // Left unwritten until used: zeroing it would cost every start-up its pages.
    std::array<char, capacity> held;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    char* next = held.data();
    std::size_t inlineRoom = 0;
};
