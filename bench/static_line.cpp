// The floor of a start-up: a static program that writes one line with one
// system call, and needs no runtime to set up beyond the C library's own.
#include <unistd.h>

#include <string_view>

int main() {
    constexpr std::string_view line = "Total bill is charged from the table\n";
    return write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0
                                                                                               : 1;
}
