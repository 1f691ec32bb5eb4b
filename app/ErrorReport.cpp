/*
 * Prints a problem under the program's name and passes the exit status through, so that a caller
 * can report and return in one statement.
 */
#include "app/ErrorReport.hpp"

#include <ostream>

#include "app/ExitStatus.hpp"
#include "app/OutputBuffer.hpp"

int reportError(std::ostream& errors, std::string_view problem, int status) {
    errors << "table-service: " << problem << std::endl;
    return status;
}

int reportOutputFailed(const std::ostream& output, std::ostream& errors) {
    return reportError(errors, "cannot write to standard output: " + outputFailureReason(output),
                       exitStatus::outputFailed);
}
