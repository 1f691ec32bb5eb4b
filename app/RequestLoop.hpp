#pragma once

#include <functional>
#include <iosfwd>

namespace exitStatus {
inline constexpr int checkRequested = 0;
inline constexpr int inputUnusable = 1;  // it ended, failed or held a name too long to keep
inline constexpr int outputFailed = 3;
}  // namespace exitStatus

// Draws the waiter on duty for one request: 1 for the first, else the second.
using WaiterDraw = std::function<int()>;

// The whole run, from the name prompts to the check; returns the exit status.
[[nodiscard]] int runRequestLoop(std::istream& input, std::ostream& output, std::ostream& errors,
                                 const WaiterDraw& drawWaiterOnDuty);
