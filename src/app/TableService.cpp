#include "app/TableService.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "app/CommandLine.hpp"
#include "app/ErrorReport.hpp"
#include "app/ExitStatus.hpp"
#include "app/Version.hpp"
#include "console/TerminalText.hpp"
#include "console/WordReader.hpp"

namespace {

// Refuses the command line, naming the argument as the terminal can show it.
int refuseCommandLine(const ErrorOutput& errors, std::string_view refusal,
                      std::string_view argument) {
    return reportError(errors.write,
                       std::string(refusal) + " '" + printable(argument, errors.characterSet()) +
                           "'\nTry 'table-service --help'.",
                       exitStatus::badCommandLine);
}

}  // namespace

int runTableService(std::span<const char* const> arguments, Console& console,
                    const ErrorOutput& errors, const FunctionRef<int()>& generator) {
    OutputBuffer& output = console.output();
    const CommandLine commandLine = readCommandLine(arguments);
    std::optional<SessionEnding> ending;  // nothing when no session ran
    switch (commandLine.request) {
        case CommandLine::Request::help:
            output.append(usageText);
            break;
        case CommandLine::Request::version:
            output.append("table-service ");
            output.append(programVersion);
            output.append("\n");
            break;
        case CommandLine::Request::unrecognized:
            return refuseCommandLine(errors, "unrecognized argument", commandLine.refused);
        case CommandLine::Request::extraOperand:
            return refuseCommandLine(errors, "extra operand", commandLine.refused);
        case CommandLine::Request::session:
            ending = runRequestLoop(console.input(), console.output(), generator);
            if (*ending == SessionEnding::checkRequested) {
                // What follows the check is left to whoever reads the input next.
                console.input().unreadRest();
            }
            break;
    }
    // The last write carries most of a scripted run's output: its failure is
    // known before the status is chosen, and wins over whatever else happened.
    // Whatever is reported comes after the output.
    if (!output.flush()) {
        return reportError(
            errors.write,
            "cannot write to standard output: " + systemReason(console.writeFailure()),
            exitStatus::outputFailed);
    }
    if (!ending || *ending == SessionEnding::checkRequested) {
        return exitStatus::success;
    }
    if (*ending == SessionEnding::nameTooLong) {
        return reportError(
            errors.write,
            "a waiter's name may be at most " + std::to_string(maxWordLength) + " bytes long",
            exitStatus::inputUnusable);
    }
    if (console.readFailure() != 0) {
        return reportError(errors.write,
                           "cannot read standard input: " + systemReason(console.readFailure()),
                           exitStatus::inputUnusable);
    }
    return reportError(errors.write, "input ended before the check was requested",
                       exitStatus::inputUnusable);
}
