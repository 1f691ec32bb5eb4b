#include "app/ErrorReport.hpp"

#include <array>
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

std::string printable(std::string_view text) {
    // The escapes a C string would use for the bytes 7 to 13, with \e beside them.
    constexpr std::array<char, 7> named{'a', 'b', 't', 'n', 'v', 'f', 'r'};
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
            continue;
        }
        shown += '\\';
        if (byte >= '\a' && byte <= '\r') {
            shown += named.at(byte - '\a');
        } else if (byte == 0x1b) {
            shown += 'e';
        } else {
            shown += static_cast<char>('0' + (byte >> 6));
            shown += static_cast<char>('0' + ((byte >> 3) & 7));
            shown += static_cast<char>('0' + (byte & 7));
        }
    }
    return shown;
}
