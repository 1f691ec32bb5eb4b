#pragma once

// The program's exit statuses.
namespace exitStatus {
inline constexpr int checkRequested = 0;  // also: --help or --version answered
inline constexpr int inputUnusable = 1;   // it ended, failed or held a name too long to keep
inline constexpr int badCommandLine = 2;
inline constexpr int outputFailed = 3;
}  // namespace exitStatus
