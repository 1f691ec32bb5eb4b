#include "console/Console.hpp"

#include <utility>

Console::Console(ReadCall readCall, WriteCall writeCall, LineEnds lineEnds)
    : outputBuffer(std::move(writeCall), lineEnds),
      outputStream(&outputBuffer),
      inputBuffer(std::move(readCall), outputStream),
      inputStream(&inputBuffer) {}
