#pragma once

#include <new>

#include "console/Console.hpp"
#include "console/WholeWrite.hpp"

// While it lives, memory running out anywhere ends the program at once: what
// the console's output holds is written, then "table-service: memory
// exhausted" goes whole through the error stream's write call, and the program exits with status 1.
// It works as the allocator's new-handler, which every failed allocation calls
// before anything is thrown, so it holds even where no exception could be
// made any more; nothing it does allocates.
class MemoryExhaustionExit {
  public:
    // Both must outlive it.
    MemoryExhaustionExit(Console& console, const WriteCall& errors);
    MemoryExhaustionExit(const MemoryExhaustionExit&) = delete;
    MemoryExhaustionExit& operator=(const MemoryExhaustionExit&) = delete;
    MemoryExhaustionExit(MemoryExhaustionExit&&) = delete;
    MemoryExhaustionExit& operator=(MemoryExhaustionExit&&) = delete;
    ~MemoryExhaustionExit();

  private:
    std::new_handler previous;
};
