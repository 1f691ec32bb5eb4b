/*
 * Builds the output buffer first, since the input buffer keeps a reference to it.
 */
#include "console/Console.hpp"

#include <utility>

Console::Console(ReadCall readCall, WriteCall writeCall, UnreadCall unreadCall, LineEnds lineEnds)
    : outputBuffer(std::move(writeCall), lineEnds),
      inputBuffer(std::move(readCall), std::move(unreadCall), outputBuffer) {}
