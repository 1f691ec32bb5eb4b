#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// Writes "table-service: PROBLEM" as one line on the error stream, in one
// insertion, and gives the status to exit with.
int reportError(std::ostream& errors, std::string_view problem, int status);

// The system's text for an errno, as in "No space left on device".
[[nodiscard]] std::string systemReason(int error);

// The text as a terminal can only show it, so that a diagnostic naming it
// never moves the cursor, clears the screen or reorders what follows: valid
// UTF-8 is kept as it is, but for the characters a terminal acts on (the C0
// and C1 controls, DEL, U+2028, U+2029 and the bidirectional controls),
// whose bytes are shown as escapes (\e, \n, \177, \302\233 and the like),
// as is every byte that is not part of valid UTF-8.
[[nodiscard]] std::string printable(std::string_view text);
