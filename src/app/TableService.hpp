#pragma once

#include <functional>
#include <span>

#include "app/RequestLoop.hpp"
#include "console/Console.hpp"
#include "console/TerminalText.hpp"
#include "console/WholeWrite.hpp"

// Standard error as the program writes it: one write call, through which
// every diagnostic goes whole, and the character set of the terminal that
// shows it, asked for only when an argument must be named.
struct ErrorOutput {
    WriteCall write;
    std::function<CharacterSet()> characterSet;
};

// The whole program after its wiring: answers the command line or runs the
// dialogue on the console, writes what the output still holds, reports what
// went wrong on standard error (after that output) and gives the exit status.
[[nodiscard]] int runTableService(std::span<const char* const> arguments, Console& console,
                                  const ErrorOutput& errors, const FunctionRef<int()>& generator);
