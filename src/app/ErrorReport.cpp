#include "app/ErrorReport.hpp"

#include <system_error>

#include "app/Diagnostics.hpp"

int reportError(const WriteCall& errors, std::string_view problem, int status) {
    std::string line(diagnostics::programName);
    line += problem;
    line += '\n';
    static_cast<void>(writeWhole(errors, line));
    return status;
}

// The portable text of errno values, which Windows' system category would
// read as its own error codes.
std::string systemReason(int error) {
    return std::generic_category().message(error);
}
