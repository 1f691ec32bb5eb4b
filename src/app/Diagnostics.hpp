#pragma once

#include <string_view>

// Every line the program writes to standard error, each in this one place:
// "table-service: " then the problem, whose variable part (the argument, the
// system's reason, the limit) follows or sits between the pieces here. The
// manual page quotes each.
namespace diagnostics {

inline constexpr std::string_view programName = "table-service: ";

inline constexpr std::string_view unrecognizedOption = "unrecognized argument";
inline constexpr std::string_view extraOperand = "extra operand";
inline constexpr std::string_view tryHelp = "Try 'table-service --help' for more information.";

inline constexpr std::string_view inputEnded = "input ended before the check was requested";
inline constexpr std::string_view cannotRead = "cannot read standard input: ";
inline constexpr std::string_view nameTooLongBefore = "a waiter's name may be at most ";
inline constexpr std::string_view nameTooLongAfter = " bytes long";
inline constexpr std::string_view cannotWrite = "cannot write to standard output: ";
// Whole, name and line end included: the new-handler writes it as it stands,
// allocating nothing.
inline constexpr std::string_view memoryExhausted = "table-service: memory exhausted\n";

}  // namespace diagnostics
