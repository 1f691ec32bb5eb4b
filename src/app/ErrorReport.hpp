#pragma once

#include <string>
#include <string_view>

#include "console/WholeWrite.hpp"

// Writes "table-service: PROBLEM" as one line on standard error, whole, and
// gives the status to exit with. A line that cannot be written changes
// nothing: the status stays the one given.
int reportError(const WriteCall& errors, std::string_view problem, int status);

// The system's text for an errno, as in "No space left on device".
[[nodiscard]] std::string systemReason(int error);
