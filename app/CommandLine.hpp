#pragma once

#include <iosfwd>
#include <optional>
#include <span>

// Answers the arguments that ask for no session (--help, --version, or any
// argument not understood) and gives the exit status; gives nothing when
// there are none, and the session is to run.
[[nodiscard]] std::optional<int> answerArguments(std::span<const char* const> arguments,
                                                 std::ostream& output, std::ostream& errors);
