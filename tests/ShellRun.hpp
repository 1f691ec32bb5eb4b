#pragma once

#include <sys/stat.h>

#include <chrono>
#include <string>

#include "RunProgram.hpp"

// The built program, run by the shell with a command line of a test's own
// (POSIX only).
inline const std::string program = TABLE_SERVICE_PROGRAM;

// Runs the program under the shell with the command line, in which "$0" is
// the program.
inline ProgramRun runInShell(const std::string& command, const std::string& input = "") {
    return runProgram("/bin/sh", input, std::chrono::seconds(60),
                      ProgramOptions{{"-c", command, program}});
}

inline bool hasFullDevice() {
    struct stat status {};
    return stat("/dev/full", &status) == 0 && S_ISCHR(status.st_mode);
}
