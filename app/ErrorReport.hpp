#pragma once

#include <iosfwd>
#include <string_view>

// Writes "table-service: PROBLEM" as one line on the error stream and gives
// the status to exit with.
int reportError(std::ostream& errors, std::string_view problem, int status);

// The report of an output stream that could not be written, with its reason.
int reportOutputFailed(const std::ostream& output, std::ostream& errors);
