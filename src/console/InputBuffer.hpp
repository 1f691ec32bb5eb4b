#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "console/OutputBuffer.hpp"
#include "console/SystemCalls.hpp"

// One read call on the input descriptor.
using ReadCall = std::function<IoResult(std::span<char> into)>;
// Hands the last `count` bytes read back to the input descriptor.
using UnreadCall = std::function<void(std::size_t count)>;

// The input descriptor read in blocks of 64 KiB, whose bytes a reader takes
// where they lie. Before each refill it writes what the tied output holds, so
// that every prompt is out before the program waits for its answer; once that
// output has failed, nothing more is read. The end of input is final: once a
// read has found it, none follows. A failed read ends the input too, and the
// buffer keeps the system's reason.
class InputBuffer {
  public:
    static constexpr std::size_t capacity = 65536;
    // The end mark, the two bytes that follow the bytes read in the block: a
    // blank, which stops a scan of a word at the bytes' end, then a byte that
    // is no blank, which stops a scan over blanks just past that end; so
    // neither scan needs a bound of its own.
    static constexpr std::array<char, 2> endMark{'\n', '\0'};

    InputBuffer(ReadCall read, UnreadCall unread, OutputBuffer& tiedOutput);

    InputBuffer(const InputBuffer&) = delete;
    InputBuffer(InputBuffer&&) = delete;
    InputBuffer& operator=(const InputBuffer&) = delete;
    InputBuffer& operator=(InputBuffer&&) = delete;
    ~InputBuffer() = default;

    // The bytes read and not yet consumed, which the end mark follows.
    [[nodiscard]] std::string_view unread() const {
        return {firstUnread, static_cast<std::size_t>(endOfBytes - firstUnread)};
    }
    [[nodiscard]] const char* unreadBegin() const { return firstUnread; }
    [[nodiscard]] const char* unreadEnd() const { return endOfBytes; }
    void consume(std::size_t count) { firstUnread += count; }
    void consumeUpTo(const char* end) { firstUnread = end; }

    enum class Refill {
        more,     // a new block holds more bytes
        end,      // the input has ended
        stopped,  // a read failed, or the tied output did: what came before may be cut
    };
    // Reads the next block; call once every byte is consumed.
    [[nodiscard]] Refill refill();

    // Hands the unread bytes back to the descriptor, where it can take them,
    // and reads no more.
    void unreadRest();

    // The errno of the read that failed, or 0.
    [[nodiscard]] int failure() const { return failed; }

  private:
    // Makes the first `count` bytes of the block the unread ones.
    void setBufferedBytes(std::size_t count);

    ReadCall readCall;
    UnreadCall unreadCall;
    OutputBuffer& tied;
    Refill ending = Refill::more;  // once not more, what every later refill gives
    int failed = 0;
    // Left unwritten until read into: zeroing it would cost every start-up its pages.
    // A block, and the end mark after its bytes.
    std::array<char, capacity + endMark.size()>
        block;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    const char* firstUnread = block.data();
    const char* endOfBytes = block.data();
};
