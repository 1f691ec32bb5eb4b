#include "app/ErrorReport.hpp"

#include <ostream>
#include <string>
#include <system_error>

int reportError(std::ostream& errors, std::string_view problem, int status) {
    std::string line = "table-service: ";
    line += problem;
    line += '\n';
    errors << line << std::flush;
    return status;
}

std::string systemReason(int error) {
    return std::generic_category().message(error);
}
