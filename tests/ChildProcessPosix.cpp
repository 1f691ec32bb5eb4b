#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>  // NOLINT(modernize-deprecated-headers): posix_openpt is not in <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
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

// Marks both to close on exec, so that only the ends moved onto the child's
// standard streams reach it.
bool closeOnExec(const Descriptor& one, const Descriptor& other) {
    return fcntl(one.get(), F_SETFD, FD_CLOEXEC) >= 0 &&
           fcntl(other.get(), F_SETFD, FD_CLOEXEC) >= 0;
}

bool setNonBlocking(int descriptor) {
    const int flags = fcntl(descriptor, F_GETFL);
    return flags >= 0 && fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Writes 'f's into the pipe until it is full, in blocks and then byte by
// byte, since a block fails whole where it does not fit; leaves it non-blocking.
bool fill(const Descriptor& pipeWriteEnd) {
    if (!setNonBlocking(pipeWriteEnd.get())) {
        return false;
    }
    std::array<char, 4096> filler{};
    filler.fill('f');
    for (const std::size_t size : {filler.size(), std::size_t{1}}) {
        while (write(pipeWriteEnd.get(), filler.data(), size) > 0) {
        }
        if (errno != EAGAIN) {  // EWOULDBLOCK is EAGAIN on Linux and the BSDs
            return false;
        }
    }
    return true;
}

struct Pipe {
    Descriptor readEnd;
    Descriptor writeEnd;
    Pipe() {
        std::array<int, 2> ends{-1, -1};
        if (pipe(ends.data()) == 0) {
            readEnd.reset(ends[0]);
            writeEnd.reset(ends[1]);
            if (!closeOnExec(readEnd, writeEnd)) {
                readEnd.reset();
                writeEnd.reset();
            }
        }
    }
};

// A pseudo-terminal, where one is wanted: the test's end and the child's,
// whose line discipline hands over one line (or what a typed Ctrl-D ends)
// per read. The child's end stays closed if any step fails.
struct Terminal {
    Descriptor testEnd;
    Descriptor childEnd;
    explicit Terminal(bool wanted) {
        if (!wanted) {
            return;
        }
        testEnd.reset(posix_openpt(O_RDWR | O_NOCTTY));
        if (!testEnd.isOpen() || grantpt(testEnd.get()) != 0 || unlockpt(testEnd.get()) != 0) {
            return;
        }
        const char* const name = ptsname(testEnd.get());
        childEnd.reset(name == nullptr ? -1 : open(name, O_RDWR | O_NOCTTY));
        termios settings{};
        if (!childEnd.isOpen() || tcgetattr(childEnd.get(), &settings) != 0) {
            childEnd.reset();
            return;
        }
        settings.c_lflag |= ICANON;
        settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        if (tcsetattr(childEnd.get(), TCSANOW, &settings) != 0 || !closeOnExec(testEnd, childEnd)) {
            childEnd.reset();
        }
    }
};

// Appends what is ready on the descriptor, at most `most` bytes; closes it
// at its end.
void drain(Descriptor& from, std::string& into, std::size_t most = 65536) {
    std::array<char, 65536> buffer{};
    const ssize_t got = read(from.get(), buffer.data(), std::min(most, buffer.size()));
    if (got > 0) {
        into.append(buffer.data(), static_cast<std::size_t>(got));
    } else if (got == 0 ||
               (errno != EINTR && errno != EAGAIN)) {  // EIO: a terminal's child end closed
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

// Kilobytes on Linux and the BSDs, bytes on macOS.
long peakKilobytesOf(const rusage& usage) {
#ifdef __APPLE__
    return usage.ru_maxrss / 1024;
#else
    return usage
        .ru_maxrss;  // NOLINT(cppcoreguidelines-pro-type-union-access): glibc makes it a union
#endif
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
    bool errorsReadSlowly = false;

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
            } else if (errorsReadSlowly) {
                constexpr std::size_t piece = 4096;
                constexpr int pauseMilliseconds = 5;
                static_cast<void>(poll(nullptr, 0, pauseMilliseconds));
                drain(errors, errorsSoFar, piece);
            } else {
                drain(errors, errorsSoFar);
            }
        }
    }
};

long testPeakKilobytes() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? peakKilobytesOf(usage) : -1;
}

namespace {

// In the forked child: its standard streams, signals, modes and limits as
// the options say, then the program itself; never returns.
[[noreturn]] void becomeTheProgram(const std::string& path, std::vector<char*>& argv,
                                   const ProgramOptions& options,
                                   const std::array<int, 3>& streams) {
    // A group of its own, so that a kill reaches whatever it started too.
    setpgid(0, 0);
    if (dup2(streams[0], STDIN_FILENO) < 0 || dup2(streams[1], STDOUT_FILENO) < 0 ||
        dup2(streams[2], STDERR_FILENO) < 0) {
        _exit(127);
    }
    static_cast<void>(std::signal(SIGPIPE, options.pipeSignalIgnored ? SIG_IGN : SIG_DFL));
    if (options.nonBlocking && (!setNonBlocking(STDIN_FILENO) || !setNonBlocking(STDOUT_FILENO) ||
                                !setNonBlocking(STDERR_FILENO))) {
        _exit(127);
    }
    const rlimit addressSpace{options.addressSpaceLimit, options.addressSpaceLimit};
    if (options.addressSpaceLimit > 0 && setrlimit(RLIMIT_AS, &addressSpace) != 0) {
        _exit(127);
    }
    execv(path.c_str(), argv.data());
    _exit(127);
}

}  // namespace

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
    Terminal terminal(options.terminal);
    if (!toChild.readEnd.isOpen() || !fromChild.readEnd.isOpen() ||
        !errorsFromChild.readEnd.isOpen() || (options.terminal && !terminal.childEnd.isOpen())) {
        return;
    }
    if (options.errorsPipeFull && !fill(errorsFromChild.writeEnd)) {
        return;
    }
    const int childInput = options.terminal ? terminal.childEnd.get() : toChild.readEnd.get();
    const int childOutput = options.terminal ? terminal.childEnd.get() : fromChild.writeEnd.get();
    const pid_t child = fork();
    if (child == 0) {
        becomeTheProgram(path, argv, options,
                         {childInput, childOutput, errorsFromChild.writeEnd.get()});
    }
    if (child < 0) {
        return;
    }
    setpgid(child, child);  // as the child does, whichever runs first
    platform->pid = child;
    // Only the parent's ends stay open here, so the child's exit closes them.
    if (options.terminal) {
        platform->input.reset(fcntl(terminal.testEnd.get(), F_DUPFD_CLOEXEC, 0));
        platform->output = std::move(terminal.testEnd);
    } else {
        platform->input = std::move(toChild.writeEnd);
        platform->output = std::move(fromChild.readEnd);
    }
    platform->errors = std::move(errorsFromChild.readEnd);
    platform->errorsReadSlowly = options.errorsReadSlowly;
    if (!setNonBlocking(platform->input.get())) {
        platform->input.reset();  // a send would block the test: send nothing
    }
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

std::string ChildProcess::readOutputUntil(const WantedFront& wanted,
                                          std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    std::string_view nothingToSend;
    while (wanted(platform->outputSoFar) == std::string::npos && platform->output.isOpen() &&
           Clock::now() < deadline) {
        platform->exchange(nothingToSend, deadline);
    }
    return takeFront(platform->outputSoFar, wanted(platform->outputSoFar));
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
        rusage usage{};
        if (wait4(std::exchange(platform->pid, -1), &status, 0, &usage) > 0) {
            if (run.finished && WIFEXITED(status)) {
                run.exitStatus = WEXITSTATUS(status);
            }
            run.peakKilobytes = peakKilobytesOf(usage);
        }
    }
    run.output = std::move(platform->outputSoFar);
    run.errors = std::move(platform->errorsSoFar);
    return run;
}
