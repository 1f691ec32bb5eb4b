#include "app/CommandLine.hpp"

CommandLine readCommandLine(std::span<const char* const> arguments) {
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
        return arguments.size() == 1
                   ? CommandLine{}
                   : CommandLine{CommandLine::Request::extraOperand, arguments[1]};
    }
    // A lone "-" is an operand, as the word for standard input elsewhere.
    const bool option = first.size() > 1 && first.front() == '-';
    return {option ? CommandLine::Request::unrecognized : CommandLine::Request::extraOperand,
            first};
}
