#include "RunProgram.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Both ends of a pipe, closed when it goes out of scope.
struct Pipe {
    std::array<int, 2> ends{-1, -1};
    Pipe() {
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            ends = {-1, -1};
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    void closeEnd(std::size_t end) {
        if (ends.at(end) >= 0) {
            close(ends.at(end));
            ends.at(end) = -1;
        }
    }
};

// Appends what is ready on the descriptor; false at its end.
bool drain(int descriptor, std::string& into) {
    std::array<char, 65536> buffer{};
    const ssize_t got = read(descriptor, buffer.data(), buffer.size());
    if (got > 0) {
        into.append(buffer.data(), static_cast<std::size_t>(got));
        return true;
    }
    return got < 0 && (errno == EINTR || errno == EAGAIN);
}

}  // namespace

ProgramRun runProgram(const std::string& path, std::string_view input,
                      std::chrono::milliseconds limit) {
    // A child that exits before reading all its input must not kill the test.
    signal(SIGPIPE, SIG_IGN);
    Pipe toChild;
    Pipe fromChild;
    Pipe errorsFromChild;
    ProgramRun run;

    const pid_t child = fork();
    if (child == 0) {
        dup2(toChild.ends[0], STDIN_FILENO);
        dup2(fromChild.ends[1], STDOUT_FILENO);
        dup2(errorsFromChild.ends[1], STDERR_FILENO);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    toChild.closeEnd(0);
    fromChild.closeEnd(1);
    errorsFromChild.closeEnd(1);
    if (child < 0) {
        return run;
    }
    fcntl(toChild.ends[1], F_SETFL, O_NONBLOCK);

    std::size_t written = 0;
    if (input.empty()) {
        toChild.closeEnd(1);
    }
    const auto deadline = Clock::now() + limit;
    bool outputOpen = true;
    bool errorsOpen = true;
    while ((outputOpen || errorsOpen) && Clock::now() < deadline) {
        std::vector<pollfd> watched;
        if (toChild.ends[1] >= 0) {
            watched.push_back({toChild.ends[1], POLLOUT, 0});
        }
        if (outputOpen) {
            watched.push_back({fromChild.ends[0], POLLIN, 0});
        }
        if (errorsOpen) {
            watched.push_back({errorsFromChild.ends[0], POLLIN, 0});
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(watched.data(), watched.size(), static_cast<int>(left.count()) + 1) < 0 &&
            errno != EINTR) {
            break;
        }
        for (const pollfd& ready : watched) {
            if (ready.revents == 0) {
                continue;
            }
            if (ready.fd == toChild.ends[1]) {
                const ssize_t sent =
                    write(ready.fd, input.data() + written, input.size() - written);
                if (sent > 0) {
                    written += static_cast<std::size_t>(sent);
                }
                if ((sent < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                    toChild.closeEnd(1);
                }
            } else if (ready.fd == fromChild.ends[0]) {
                outputOpen = drain(ready.fd, run.output);
            } else {
                errorsOpen = drain(ready.fd, run.errors);
            }
        }
    }

    run.finished = !outputOpen && !errorsOpen;
    if (!run.finished) {
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (run.finished && WIFEXITED(status)) {
        run.exitStatus = WEXITSTATUS(status);
    }
    return run;
}
