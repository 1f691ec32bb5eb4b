#include "console/Console.hpp"

#include <utility>

Console::Console(ReadCall readCall, WriteCall writeCall, GiveBackCall giveBackCall,
                 LineEnds lineEnds)
    : outputBuffer(std::move(writeCall), lineEnds),
      inputBuffer(std::move(readCall), std::move(giveBackCall), outputBuffer) {}
