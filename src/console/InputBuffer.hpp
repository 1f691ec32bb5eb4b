#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "console/OutputBuffer.hpp"
#include "console/SystemCalls.hpp"

// One read call on the input descriptor.
using ReadCall = std::function<Transfer(std::span<char> into)>;
// Hands the last `count` bytes read back to the input descriptor.
using GiveBackCall = std::function<void(std::size_t count)>;

// The input descriptor read in blocks of 64 KiB, whose bytes a reader takes
// where they lie. Before each refill it writes what the tied output holds, so
// that every prompt is out before the program waits for its answer; once that
// output has failed, nothing more is read. The end of input is final: once a
// read has found it, none follows. A failed read ends the input too, and the
// buffer keeps the system's reason.
class InputBuffer {
  public:
    static constexpr std::size_t capacity = 65536;

    InputBuffer(ReadCall readCall, GiveBackCall giveBackCall, OutputBuffer& tiedOutput);

    // The bytes read and not yet used. The byte after them is always a blank,
    // so that a scan for the end of a word needs no bound of its own.
    [[nodiscard]] std::string_view unused() const { return {block.data() + next, filled - next}; }
    void use(std::size_t count) { next += count; }

    enum class Refill {
        more,     // a new block holds more bytes
        end,      // the input has ended
        stopped,  // a read failed, or the tied output did: what came before may be cut
    };
    // Reads the next block; call once every byte is used.
    [[nodiscard]] Refill refill();

    // Hands the unused bytes back to the descriptor, where it can take them,
    // and reads no more.
    void giveBackUnused();

    // The errno of the read that failed, or 0.
    [[nodiscard]] int failure() const { return failed; }

  private:
    ReadCall read;
    GiveBackCall giveBack;
    OutputBuffer& tied;
    Refill ending = Refill::more;  // once not more, what every later refill gives
    int failed = 0;
    std::size_t next = 0;
    std::size_t filled = 0;
    // Left unwritten until read into: zeroing it would cost every start-up its pages.
    // One more than a block, for the blank after the bytes read.
    std::array<char, capacity + 1> block;  // NOLINT(cppcoreguidelines-pro-type-member-init)
};
