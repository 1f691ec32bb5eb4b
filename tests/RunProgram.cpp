#include "RunProgram.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A descriptor closed when it goes out of scope; -1 once closed.
class Descriptor {
  public:
    explicit Descriptor(int descriptor = -1) : value(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : value(std::exchange(other.value, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        reset(std::exchange(other.value, -1));
        return *this;
    }
    ~Descriptor() { reset(); }

    [[nodiscard]] int get() const { return value; }
    [[nodiscard]] bool isOpen() const { return value >= 0; }
    void reset(int descriptor = -1) {
        if (value >= 0) {
            close(value);
        }
        value = descriptor;
    }

  private:
    int value;
};

struct Pipe {
    Descriptor readEnd;
    Descriptor writeEnd;
    Pipe() {
        std::array<int, 2> ends{-1, -1};
        if (pipe2(ends.data(), O_CLOEXEC) == 0) {
            readEnd.reset(ends[0]);
            writeEnd.reset(ends[1]);
        }
    }
};

// Appends what is ready on the descriptor; closes it at its end.
void drain(Descriptor& from, std::string& into) {
    std::array<char, 65536> buffer{};
    const ssize_t got = read(from.get(), buffer.data(), buffer.size());
    if (got > 0) {
        into.append(buffer.data(), static_cast<std::size_t>(got));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        from.reset();
    }
}

// Sends the next part of the input; closes the pipe once all is sent or the
// child stopped reading.
void feed(Descriptor& to, std::string_view input, std::size_t& written) {
    const ssize_t sent = write(to.get(), input.data() + written, input.size() - written);
    if (sent > 0) {
        written += static_cast<std::size_t>(sent);
    }
    if ((sent < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        to.reset();
    }
}

// The parent's ends of the child's three standard streams.
struct ChildStreams {
    Descriptor input;
    Descriptor output;
    Descriptor errors;
};

// What to wait for on each stream still open.
std::vector<pollfd> watchedStreams(const ChildStreams& child) {
    std::vector<pollfd> watched;
    if (child.input.isOpen()) {
        watched.push_back({child.input.get(), POLLOUT, 0});
    }
    for (const Descriptor* stream : {&child.output, &child.errors}) {
        if (stream->isOpen()) {
            watched.push_back({stream->get(), POLLIN, 0});
        }
    }
    return watched;
}

// Moves bytes both ways until the child closes its output streams or the
// deadline passes; true when the child closed them in time.
bool exchange(ChildStreams& child, std::string_view input, ProgramRun& run,
              Clock::time_point deadline) {
    std::size_t written = 0;
    if (input.empty()) {
        child.input.reset();
    }
    while ((child.output.isOpen() || child.errors.isOpen()) && Clock::now() < deadline) {
        std::vector<pollfd> watched = watchedStreams(child);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(watched.data(), watched.size(), static_cast<int>(left.count())) < 0 &&
            errno != EINTR) {
            return false;
        }
        for (const pollfd& ready : watched) {
            if (ready.revents == 0) {
                continue;
            }
            if (ready.fd == child.input.get()) {
                feed(child.input, input, written);
            } else if (ready.fd == child.output.get()) {
                drain(child.output, run.output);
            } else {
                drain(child.errors, run.errors);
            }
        }
    }
    return !child.output.isOpen() && !child.errors.isOpen();
}

}  // namespace

ProgramRun runProgram(const std::string& path, std::string_view input,
                      std::chrono::milliseconds limit) {
    // A child that exits before reading all its input must not kill the test.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    Pipe toChild;
    Pipe fromChild;
    Pipe errorsFromChild;
    ProgramRun run;

    const pid_t child = fork();
    if (child == 0) {
        dup2(toChild.readEnd.get(), STDIN_FILENO);
        dup2(fromChild.writeEnd.get(), STDOUT_FILENO);
        dup2(errorsFromChild.writeEnd.get(), STDERR_FILENO);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) {
        return run;
    }
    // Only the parent's ends stay open, so the child's exit closes the pipes.
    toChild.readEnd.reset();
    fromChild.writeEnd.reset();
    errorsFromChild.writeEnd.reset();
    ChildStreams streams{std::move(toChild.writeEnd), std::move(fromChild.readEnd),
                         std::move(errorsFromChild.readEnd)};
    fcntl(streams.input.get(), F_SETFL, O_NONBLOCK);

    run.finished = exchange(streams, input, run, Clock::now() + limit);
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
