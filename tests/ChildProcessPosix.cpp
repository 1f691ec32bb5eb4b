#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <utility>
#include <vector>

#include "RunProgram.hpp"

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

// Both ends close on exec, so that only the ends moved onto the child's
// standard streams reach it.
struct Pipe {
    Descriptor readEnd;
    Descriptor writeEnd;
    Pipe() {
        std::array<int, 2> ends{-1, -1};
        if (pipe(ends.data()) == 0) {
            readEnd.reset(ends[0]);
            writeEnd.reset(ends[1]);
            fcntl(ends[0], F_SETFD, FD_CLOEXEC);
            fcntl(ends[1], F_SETFD, FD_CLOEXEC);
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

// Sends the next part of the pending bytes; closes the pipe if the child
// stopped reading.
void feed(Descriptor& to, std::string_view& pending) {
    const ssize_t sent = write(to.get(), pending.data(), pending.size());
    if (sent > 0) {
        pending.remove_prefix(static_cast<std::size_t>(sent));
    } else if (errno != EAGAIN && errno != EINTR) {
        to.reset();
    }
}

std::chrono::milliseconds timeLeft(Clock::time_point deadline) {
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
}

}  // namespace

struct ChildProcess::Platform {
    pid_t pid = -1;
    Descriptor input;
    Descriptor output;
    Descriptor errors;
    std::string outputSoFar;  // read from the child, not yet handed out
    std::string errorsSoFar;

    // Waits until some stream is ready or the deadline passes, then sends
    // what it can of `pending` and reads whatever is ready.
    void exchange(std::string_view& pending, Clock::time_point deadline) {
        std::vector<pollfd> watched;
        if (input.isOpen() && !pending.empty()) {
            watched.push_back({input.get(), POLLOUT, 0});
        }
        for (const Descriptor* stream : {&output, &errors}) {
            if (stream->isOpen()) {
                watched.push_back({stream->get(), POLLIN, 0});
            }
        }
        if (poll(watched.data(), watched.size(), static_cast<int>(timeLeft(deadline).count())) <=
            0) {
            return;
        }
        for (const pollfd& ready : watched) {
            if (ready.revents == 0) {
                continue;
            }
            if (ready.fd == input.get()) {
                feed(input, pending);
            } else if (ready.fd == output.get()) {
                drain(output, outputSoFar);
            } else {
                drain(errors, errorsSoFar);
            }
        }
    }
};

ChildProcess::ChildProcess(const std::string& path, const ProgramOptions& options)
    : platform(std::make_unique<Platform>()) {
    // A child that exits before reading all its input must not kill the test.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    std::vector<std::string> words{path};
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    Pipe toChild;
    Pipe fromChild;
    Pipe errorsFromChild;
    const pid_t child = fork();
    if (child == 0) {
        // A group of its own, so that a kill reaches whatever it started too.
        setpgid(0, 0);
        dup2(toChild.readEnd.get(), STDIN_FILENO);
        dup2(fromChild.writeEnd.get(), STDOUT_FILENO);
        dup2(errorsFromChild.writeEnd.get(), STDERR_FILENO);
        static_cast<void>(std::signal(SIGPIPE, options.pipeSignalIgnored ? SIG_IGN : SIG_DFL));
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    if (child < 0) {
        return;
    }
    setpgid(child, child);  // as the child does, whichever runs first
    platform->pid = child;
    // Only the parent's ends stay open here, so the child's exit closes the pipes.
    platform->input = std::move(toChild.writeEnd);
    platform->output = std::move(fromChild.readEnd);
    platform->errors = std::move(errorsFromChild.readEnd);
    fcntl(platform->input.get(), F_SETFL, O_NONBLOCK);
    if (options.outputUnread) {
        platform->output.reset();
    }
}

ChildProcess::~ChildProcess() {
    if (platform->pid > 0) {
        kill(-platform->pid, SIGKILL);
        waitpid(platform->pid, nullptr, 0);
    }
}

bool ChildProcess::started() const {
    return platform->pid > 0;
}

bool ChildProcess::send(std::string_view input, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    while (!input.empty() && platform->input.isOpen() && Clock::now() < deadline) {
        platform->exchange(input, deadline);
    }
    return input.empty();
}

std::string ChildProcess::readOutput(std::size_t count, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    std::string_view nothingToSend;
    while (platform->outputSoFar.size() < count && platform->output.isOpen() &&
           Clock::now() < deadline) {
        platform->exchange(nothingToSend, deadline);
    }
    const std::size_t given = std::min(count, platform->outputSoFar.size());
    std::string read = platform->outputSoFar.substr(0, given);
    platform->outputSoFar.erase(0, given);
    return read;
}

ProgramRun ChildProcess::finish(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    platform->input.reset();
    std::string_view nothingToSend;
    while ((platform->output.isOpen() || platform->errors.isOpen()) && Clock::now() < deadline) {
        platform->exchange(nothingToSend, deadline);
    }
    ProgramRun run;
    run.finished = !platform->output.isOpen() && !platform->errors.isOpen();
    if (platform->pid > 0) {
        if (!run.finished) {
            kill(-platform->pid, SIGKILL);
        }
        int status = 0;
        waitpid(std::exchange(platform->pid, -1), &status, 0);
        if (run.finished && WIFEXITED(status)) {
            run.exitStatus = WEXITSTATUS(status);
        }
    }
    run.output = std::move(platform->outputSoFar);
    run.errors = std::move(platform->errorsSoFar);
    return run;
}
