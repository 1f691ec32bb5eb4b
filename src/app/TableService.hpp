#pragma once

#include <iosfwd>
#include <span>

#include "app/RequestLoop.hpp"
#include "console/Console.hpp"

// The whole program after its wiring: answers the command line or runs the
// dialogue on the console, writes what the output still holds, reports what
// went wrong on the error stream (after that output) and gives the exit
// status.
[[nodiscard]] int runTableService(std::span<const char* const> arguments, Console& console,
                                  std::ostream& errors, const RandomNumbers& randomNumbers);
