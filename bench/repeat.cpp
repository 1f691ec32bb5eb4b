// Runs a program the given number of times, one after the other, each with
// standard input from a file and standard output to /dev/null, so that a
// start-up too short to time alone can be timed in bulk.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <string_view>
#include <system_error>

// POSIX leaves declaring it to the program.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace {

constexpr int usageError = 2;
constexpr int runFailed = 1;

// Opens the file on the descriptor for the child to inherit.
bool redirect(posix_spawn_file_actions_t& actions, int descriptor, const char* path, int flags) {
    return posix_spawn_file_actions_addopen(&actions, descriptor, path, flags, 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned count = 0;
    const std::string_view countText = argc >= 4 ? argv[1] : "";
    const char* const countEnd = countText.data() + countText.size();
    const auto [ptr, ec] = std::from_chars(countText.data(), countEnd, count);
    if (argc < 4 || ec != std::errc{} || ptr != countEnd) {
        std::cerr << "repeat: usage: repeat COUNT INPUT PROGRAM [ARGUMENT...]\n";
        return usageError;
    }
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    if (!redirect(actions, STDIN_FILENO, argv[2], O_RDONLY) ||
        !redirect(actions, STDOUT_FILENO, "/dev/null", O_WRONLY)) {
        std::cerr << "repeat: cannot redirect the program's streams\n";
        return usageError;
    }
    char** const programArguments =
        argv + 3;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    for (unsigned run = 0; run < count; ++run) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, programArguments[0], &actions, nullptr, programArguments,
                        environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::cerr << "repeat: " << programArguments[0] << " failed\n";
            return runFailed;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return 0;
}
