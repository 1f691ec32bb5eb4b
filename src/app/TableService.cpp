#include "app/TableService.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "app/CommandLine.hpp"
#include "app/Diagnostics.hpp"
#include "app/ErrorReport.hpp"
#include "app/ExitStatus.hpp"
#include "console/TerminalText.hpp"
#include "console/WordReader.hpp"

namespace {

// Refuses the command line, naming the argument as the terminal can show it.
int refuseCommandLine(const ErrorOutput& errors, std::string_view refusal,
                      std::string_view argument) {
    return reportError(errors.write,
                       std::string(refusal) + " '" + printable(argument, errors.characterSet()) +
                           "'\n" + std::string(diagnostics::tryHelp),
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
            output.append(usage());
            break;
        case CommandLine::Request::version:
            output.append(versionNotice());
            break;
        case CommandLine::Request::unrecognized:
            return refuseCommandLine(errors, diagnostics::unrecognizedOption, commandLine.refused);
        case CommandLine::Request::extraOperand:
            return refuseCommandLine(errors, diagnostics::extraOperand, commandLine.refused);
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
            std::string(diagnostics::cannotWrite) + systemReason(console.writeFailure()),
            exitStatus::outputFailed);
    }
    if (!ending || *ending == SessionEnding::checkRequested) {
        return exitStatus::success;
    }
    if (*ending == SessionEnding::nameTooLong) {
        return reportError(errors.write,
                           std::string(diagnostics::nameTooLongBefore) +
                               std::to_string(maxWordLength) +
                               std::string(diagnostics::nameTooLongAfter),
                           exitStatus::inputUnusable);
    }
    if (console.readFailure() != 0) {
        return reportError(
            errors.write,
            std::string(diagnostics::cannotRead) + systemReason(console.readFailure()),
            exitStatus::inputUnusable);
    }
    return reportError(errors.write, diagnostics::inputEnded, exitStatus::inputUnusable);
}
