/*
 * Settles a run that needs no session. Only the first argument is looked at: it is answered on the
 * output stream or refused on the error stream, and an exit status comes back either way. With no
 * arguments nothing comes back, and main goes on to the request loop.
 */
#include "app/CommandLine.hpp"

#include <ostream>
#include <string>
#include <string_view>

#include "app/ErrorReport.hpp"
#include "app/ExitStatus.hpp"

namespace {

constexpr std::string_view usage =
    "Usage: table-service [--help | --version]\n"
    "\n"
    "Simulates one restaurant table served by two waiters. Reads the two\n"
    "waiters' names, then numbered requests and their answers, from standard\n"
    "input, one word each, and writes the dialogue to standard output. A word\n"
    "may be at most 65536 bytes long.\n"
    "\n"
    "Exit status:\n"
    "  0  the check was requested (or --help, --version answered)\n"
    "  1  the input ended, failed or held a name too long, before the check\n"
    "  2  the command line was not understood\n"
    "  3  standard output could not be written\n";

}  // namespace

std::optional<int> answerArguments(std::span<const char* const> arguments, std::ostream& output,
                                   std::ostream& errors) {
    // main has already dropped the program's name, so a bare start arrives here as an empty span.
    if (arguments.empty()) {
        return std::nullopt;
    }
    const std::string_view first = arguments.front();
    if (first == "--help") {
        output << usage << std::flush;
    } else if (first == "--version") {
        output << "table-service " TABLE_SERVICE_VERSION "\n" << std::flush;
    } else {
        reportError(errors, "unrecognized argument '" + std::string(first) + "'",
                    exitStatus::badCommandLine);
        errors << "Try 'table-service --help'." << std::endl;
        return exitStatus::badCommandLine;
    }
    // The answer was flushed as it was written, so a failed write already shows in the stream's
    // state and turns status 0 into 3.
    return output ? exitStatus::checkRequested : reportOutputFailed(output, errors);
}
