#pragma once

#include <span>
#include <string>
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

// What -h and --help write: the usage, the options and the exit statuses.
[[nodiscard]] std::string usage();

// What --version writes: the version, the copyright and the licence.
[[nodiscard]] std::string versionNotice();
