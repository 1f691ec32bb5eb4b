#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// Writes "table-service: PROBLEM" as one line on the error stream, in one
// insertion, and gives the status to exit with.
int reportError(std::ostream& errors, std::string_view problem, int status);

// The system's text for an errno, as in "No space left on device".
[[nodiscard]] std::string systemReason(int error);
