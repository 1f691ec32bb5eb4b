/*
 * Compares the first argument, whole and case-sensitively, with the two known options; an empty
 * list keeps the default request, a session.
 */
#include "app/CommandLine.hpp"

CommandLine readCommandLine(std::span<const char* const> arguments) {
    if (arguments.empty()) {
        return {};
    }
    const std::string_view first = arguments.front();
    if (first == "--help") {
        return {CommandLine::Request::help, {}};
    }
    if (first == "--version") {
        return {CommandLine::Request::version, {}};
    }
    return {CommandLine::Request::unrecognized, first};
}
