#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The outcome of running a program as a child process.
struct ProgramRun {
    bool finished = false;  // false when it was killed for running past the limit
    int exitStatus = -1;    // -1 when it did not exit by itself
    std::string output;
    std::string errors;
};

// Runs the program with no arguments, feeds it the input, then closes its
// standard input; kills it if it is still running after the limit.
ProgramRun runProgram(const std::string& path, std::string_view input,
                      std::chrono::milliseconds limit = std::chrono::seconds(10));
