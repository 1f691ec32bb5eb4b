#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The program the tests run: the one built beside them, or, where the tests
// run under an emulator, the script that hands it to the emulator.
inline const std::string program = TABLE_SERVICE_PROGRAM;

// The outcome of running a program as a child process.
struct ProgramRun {
    bool finished = false;    // false when it was killed for running past the limit
    int exitStatus = -1;      // -1 when it did not exit by itself (killed, or by a signal)
    long peakKilobytes = -1;  // the largest resident size of it or what it waited for; -1 unknown
    std::string output;
    std::string errors;
};

struct ProgramOptions {
    std::vector<std::string> arguments;
    bool outputUnread = false;  // the test closes its end of the child's standard output at once
    bool pipeSignalIgnored = false;  // the child starts with SIGPIPE ignored (POSIX only)
    // Its standard output as written, line ends and all; on Windows its CR LF
    // line ends are otherwise read back as plain newlines.
    bool outputAsWritten = false;
    // Its standard input and output are one pseudo-terminal in canonical mode,
    // without echo or output processing, as a console at rest (POSIX only).
    bool terminal = false;
    // Its standard streams are left in non-blocking mode, as another program
    // sharing them may leave them (POSIX only).
    bool nonBlocking = false;
    // Its standard error is read a little at a time, after a pause each
    // time, so that its pipe is full whenever it writes (POSIX only).
    bool errorsReadSlowly = false;
    // Its standard error's pipe is full of 'f's before it starts, which
    // come before what it writes there (POSIX only).
    bool errorsPipeFull = false;
    // The most address space it may map, in bytes; 0 for no limit (POSIX only).
    std::size_t addressSpaceLimit = 0;
};

// A program running as a child process with its three standard streams piped
// to the test, for a conversation one answer at a time. Killed, if still
// running, when it goes out of scope.
class ChildProcess {
  public:
    explicit ChildProcess(const std::string& path, const ProgramOptions& options = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&&) = delete;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ~ChildProcess();

    [[nodiscard]] bool started() const;
    // Sends all the bytes to its standard input, collecting its output
    // meanwhile; false if it stopped reading or the limit passed.
    bool send(std::string_view input, std::chrono::milliseconds limit);
    // Reads its standard output until `count` bytes have come (and no more),
    // the output closes, or the limit passes; gives what came.
    [[nodiscard]] std::string readOutput(std::size_t count, std::chrono::milliseconds limit);
    // Reads its standard output until a whole line has come, its newline
    // included (and no more), the output closes, or the limit passes; gives
    // what came.
    [[nodiscard]] std::string readLine(std::chrono::milliseconds limit);
    // Closes its standard input, collects the rest of its output and errors
    // and waits for its exit; kills it past the limit.
    [[nodiscard]] ProgramRun finish(std::chrono::milliseconds limit);

  private:
    // How much of the front of the output so far is wanted: its length, or
    // npos while more must come.
    using WantedFront = std::function<std::size_t(const std::string& outputSoFar)>;
    // Reads its standard output until the front it wants has come, the output
    // closes or the limit passes, and takes that front, or all there is, off
    // what came; each platform's runner has its own.
    std::string readOutputUntil(const WantedFront& wanted, std::chrono::milliseconds limit);

    struct Platform;
    std::unique_ptr<Platform> platform;
};

// Takes the first `count` bytes of what a child has written so far, or all
// there are, off the front of it: how either platform's runner hands out a
// child's output.
[[nodiscard]] std::string takeFront(std::string& writtenSoFar, std::size_t count);

// The test process's own peak resident size, in kilobytes; -1 where unknown.
// A child's peak starts at it, since a fork copies the test's pages.
[[nodiscard]] long testPeakKilobytes();

// Runs the program, feeds it the whole input while collecting its output,
// then closes its standard input; kills it if it is still running after the limit.
ProgramRun runProgram(const std::string& path, std::string_view input,
                      std::chrono::milliseconds limit = std::chrono::seconds(10),
                      const ProgramOptions& options = {});
