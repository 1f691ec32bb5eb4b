#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// Writes "table-service: PROBLEM" as one line on the error stream, in one
// insertion, and gives the status to exit with.
int reportError(std::ostream& errors, std::string_view problem, int status);

// The system's text for an errno, as in "No space left on device".
[[nodiscard]] std::string systemReason(int error);

// The text with every control byte shown as an escape (\e, \n, \177, \001
// and the like), so that a diagnostic naming it never moves the terminal's
// cursor or clears its screen. Other bytes are kept as they are.
[[nodiscard]] std::string printable(std::string_view text);
