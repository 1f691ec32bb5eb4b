#pragma once

#include <functional>
#include <iosfwd>

#include "app/ExitStatus.hpp"

// Draws the waiter on duty for one request: 1 for the first, else the second.
using WaiterDraw = std::function<int()>;

// The whole run, from the name prompts to the check; returns the exit status.
[[nodiscard]] int runRequestLoop(std::istream& input, std::ostream& output, std::ostream& errors,
                                 const WaiterDraw& drawWaiterOnDuty);
