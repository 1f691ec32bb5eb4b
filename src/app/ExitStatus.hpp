#pragma once

// The program's exit statuses.
namespace exitStatus {
inline constexpr int success = 0;        // the check was requested, or --help or --version answered
inline constexpr int inputUnusable = 1;  // it ended, failed or held a name too long to keep
inline constexpr int memoryExhausted = 1;  // memory ran out, at any point
inline constexpr int badCommandLine = 2;   // an argument not understood
inline constexpr int outputFailed = 3;     // standard output could not be written
}  // namespace exitStatus
