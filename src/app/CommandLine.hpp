#pragma once

#include <span>
#include <string_view>

// What the arguments after the program's name ask for. The first one decides,
// but for "--", which ends the options as POSIX has it: the word after it is
// an operand. The program takes no operand, and knows no option but its own.
struct CommandLine {
    enum class Request { session, help, version, unrecognized, extraOperand };
    Request request = Request::session;
    std::string_view refused;  // the unrecognized option or the extra operand
};

[[nodiscard]] CommandLine readCommandLine(std::span<const char* const> arguments);

inline constexpr std::string_view usageText =
    "Usage: table-service [-h | --help | --version] [--]\n"
    "\n"
    "Simulates one restaurant table served by two waiters. Reads the two\n"
    "waiters' names, then numbered requests and their answers, from standard\n"
    "input, one word each, and writes the dialogue to standard output. A word\n"
    "may be at most 65536 bytes long.\n"
    "\n"
    "Exit status:\n"
    "  0  the check was requested (or -h, --help, --version answered)\n"
    "  1  the input ended, failed or held a name too long, before the check;\n"
    "     or memory ran out\n"
    "  2  the command line was not understood\n"
    "  3  standard output could not be written\n"
    "\n"
    "The full reference is the manual page: man table-service\n";
