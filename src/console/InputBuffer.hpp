#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <ostream>
#include <span>
#include <streambuf>

#include "console/SystemCalls.hpp"

// One read call on the input descriptor.
using ReadCall = std::function<Transfer(std::span<char> into)>;

// A stream buffer over an input descriptor, refilled in blocks of 64 KiB.
// Before each refill it writes what the tied output holds, so that every
// prompt is out before the program waits for its answer; once that output
// has failed, nothing more is read. The end of input is final: once a read
// has found it, none follows. A failed read ends the input too, and the
// buffer keeps the system's reason.
class InputBuffer final : public std::streambuf {
  public:
    static constexpr std::size_t capacity = 65536;

    InputBuffer(ReadCall readCall, std::ostream& tiedOutput);

    // The errno of the read that failed, or 0.
    [[nodiscard]] int failure() const { return failed; }

  protected:
    int_type underflow() override;

  private:
    ReadCall read;
    std::ostream& tied;
    bool ended = false;  // by its end or by a failed read
    int failed = 0;
    // Left unwritten until read into: zeroing it would cost every start-up its pages.
    std::array<char, capacity> block;  // NOLINT(cppcoreguidelines-pro-type-member-init)
};
