#pragma once

#include <sys/stat.h>

#include <chrono>
#include <string>

#include "RunProgram.hpp"

// Runs the program under the shell with a command line of the test's own, in
// which "$0" is the program (POSIX only).
inline ProgramRun runInShell(const std::string& command, const std::string& input = "") {
    return runProgram("/bin/sh", input, std::chrono::seconds(60),
                      ProgramOptions{{"-c", command, program}});
}

inline bool hasFullDevice() {
    struct stat status {};
    return stat("/dev/full", &status) == 0 && S_ISCHR(status.st_mode);
}
