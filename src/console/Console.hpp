#pragma once

#include "console/InputBuffer.hpp"
#include "console/OutputBuffer.hpp"
#include "console/SystemCalls.hpp"

// Standard input and output over the console's own buffers: the output buffered
// until the program is about to wait for input (or the buffer is full, or it
// is flushed), the input read in blocks.
class Console {
  public:
    Console(ReadCall readCall, WriteCall writeCall, UnreadCall unreadCall, LineEnds lineEnds);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    Console(Console&&) = delete;
    Console& operator=(Console&&) = delete;
    ~Console() = default;

    [[nodiscard]] InputBuffer& input() { return inputBuffer; }
    [[nodiscard]] OutputBuffer& output() { return outputBuffer; }
    // The errno of the read or write that failed, or 0.
    [[nodiscard]] int readFailure() const { return inputBuffer.failure(); }
    [[nodiscard]] int writeFailure() const { return outputBuffer.failure(); }

  private:
    OutputBuffer outputBuffer;
    InputBuffer inputBuffer;
};
