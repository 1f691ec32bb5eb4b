/*
 * Sorts the program's arguments into one request and builds the texts that answer help and
 * version. The decision rests on the first argument, or on the second when the first is "--";
 * further ones are ignored. A refused word is returned as a view of the caller's characters, which
 * must outlive the result.
 */
#include "app/CommandLine.hpp"

#include "app/About.hpp"

CommandLine readCommandLine(std::span<const char* const> arguments) {
    // front() needs an element, so an empty list returns early with the default request, a
    // session.
    if (arguments.empty()) {
        return {};
    }
    const std::string_view first = arguments.front();
    if (first == "--help" || first == "-h") {
        return {CommandLine::Request::help, {}};
    }
    if (first == "--version") {
        return {CommandLine::Request::version, {}};
    }
    if (first == "--") {
        // For "--" alone the session runs; for "--" then "--help" the refused operand is "--help",
        // since the options have ended.
        return arguments.size() == 1
                   ? CommandLine{}
                   : CommandLine{CommandLine::Request::extraOperand, arguments[1]};
    }
    // A lone "-" is an operand, as the word for standard input elsewhere.
    const bool option = first.size() > 1 && first.front() == '-';
    // The length test sends "-" and the empty string to extraOperand, and keeps front() off an
    // empty view; "-x" is unrecognized.
    return {option ? CommandLine::Request::unrecognized : CommandLine::Request::extraOperand,
            first};
}

std::string usage() {
    std::string text =
        "Usage: table-service [-h | --help | --version] [--]\n"
        "\n"
        "Simulates one restaurant table served by two waiters. Reads the two\n"
        "waiters' names, then numbered requests and their answers, from standard\n"
        "input, one word each, and writes the dialogue to standard output. A word\n"
        "may be at most 65536 bytes long.\n"
        "\n"
        "  -h, --help     display this help and exit\n"
        "      --version  output version information and exit\n"
        "      --         end the options; the session runs\n"
        "\n"
        "Exit status:\n"
        "  0  the check was requested (or -h, --help, --version answered)\n"
        "  1  the input ended, failed or held a name too long, before the check;\n"
        "     or memory ran out\n"
        "  2  the command line was not understood\n"
        "  3  standard output could not be written\n"
        "\n"
        "The full reference is the manual page: ";
    text += about::manual;
    text += '\n';
    return text;
}

std::string versionNotice() {
    std::string text = "table-service ";
    text += about::version;
    text += '\n';
    text += about::copyright;
    text += "\nLicense: ";
    text += about::licence;
    text +=
        ", whose full text comes with the program.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n";
    return text;
}
