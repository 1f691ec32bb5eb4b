#include "app/TableService.hpp"

#include <optional>
#include <ostream>
#include <string_view>

#include "app/CommandLine.hpp"
#include "app/ErrorReport.hpp"
#include "app/ExitStatus.hpp"
#include "app/Version.hpp"
#include "console/WordReader.hpp"

namespace {

// Ties the error stream to the output for the run: whatever goes to standard
// error follows what the output holds. Undone before the output goes away,
// since the runtime flushes the error stream's tie after main.
class ErrorsAfterOutput {
  public:
    ErrorsAfterOutput(std::ostream& errorStream, std::ostream& output)
        : errors(errorStream), previous(errorStream.tie(&output)) {}
    ErrorsAfterOutput(const ErrorsAfterOutput&) = delete;
    ErrorsAfterOutput& operator=(const ErrorsAfterOutput&) = delete;
    ErrorsAfterOutput(ErrorsAfterOutput&&) = delete;
    ErrorsAfterOutput& operator=(ErrorsAfterOutput&&) = delete;
    ~ErrorsAfterOutput() { errors.tie(previous); }

  private:
    std::ostream& errors;
    std::ostream* previous;
};

}  // namespace

int runTableService(std::span<const char* const> arguments, Console& console, std::ostream& errors,
                    const RandomNumbers& randomNumbers) {
    const ErrorsAfterOutput errorsAfterOutput(errors, console.outputStream());
    std::ostream& output = console.outputStream();
    const CommandLine commandLine = readCommandLine(arguments);
    std::optional<SessionEnding> ending;  // nothing when no session ran
    switch (commandLine.request) {
        case CommandLine::Request::help:
            output << usageText;
            break;
        case CommandLine::Request::version:
            output << "table-service " << programVersion << '\n';
            break;
        case CommandLine::Request::unrecognized:
            return reportError(errors,
                               "unrecognized argument '" +
                                   printable(commandLine.unrecognizedArgument) +
                                   "'\nTry 'table-service --help'.",
                               exitStatus::badCommandLine);
        case CommandLine::Request::session:
            ending = runRequestLoop(console.input(), console.output(), randomNumbers);
            if (*ending == SessionEnding::checkRequested) {
                // What follows the check is left to whoever reads the input next.
                console.input().giveBackUnused();
            }
            break;
    }
    // The last write carries most of a scripted run's output: its failure is
    // known before the status is chosen, and wins over whatever else happened.
    if (!output.flush()) {
        return reportError(
            errors, "cannot write to standard output: " + systemReason(console.writeFailure()),
            exitStatus::outputFailed);
    }
    if (!ending || *ending == SessionEnding::checkRequested) {
        return exitStatus::success;
    }
    if (*ending == SessionEnding::nameTooLong) {
        return reportError(
            errors,
            "a waiter's name may be at most " + std::to_string(maxWordLength) + " bytes long",
            exitStatus::inputUnusable);
    }
    if (console.readFailure() != 0) {
        return reportError(errors,
                           "cannot read standard input: " + systemReason(console.readFailure()),
                           exitStatus::inputUnusable);
    }
    return reportError(errors, "input ended before the check was requested",
                       exitStatus::inputUnusable);
}
