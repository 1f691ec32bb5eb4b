/*
 * Starts a child process with its standard streams on pipes and collects what it writes. The
 * constructor starts a reader thread for each stream that is read; these append to two strings
 * under one mutex and signal one condition variable at each part and at the stream's end.
 * readOutputUntil and finish wait on that variable, while send writes straight to the input pipe.
 * finish closes the input, waits for the streams and then the process, and moves the text out; the
 * destructor stops whatever still runs.
 */
#include <windows.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstddef>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "RunProgram.hpp"
#include "WindowsHandle.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// A pipe whose one end, the child's, is inherited.
struct Pipe {
    Handle readEnd;
    Handle writeEnd;
    explicit Pipe(bool childReads) {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE reading = nullptr;
        HANDLE writing = nullptr;
        if (CreatePipe(&reading, &writing, &inherited, 0) != 0) {
            readEnd.reset(reading);
            writeEnd.reset(writing);
            // Both ends are created inheritable, so the parent's is withdrawn here: a child
            // holding its own input's write end would never see that input end.
            SetHandleInformation(childReads ? writing : reading, HANDLE_FLAG_INHERIT, 0);
        }
    }
};

// One argument as the C runtime's command-line parser reads it back.
std::string quoted(const std::string& argument) {
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only before a quote: there they are doubled and one more
        // escapes the quote, so one backslash and a quote become three and a quote; before other
        // characters they stay as they are.
        text.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    // The closing quote follows these, so they are doubled to keep it a delimiter.
    text.append(backslashes * 2, '\\');
    return text + "\"";
}

// Text-mode line ends read back as plain newlines, as the tests expect them.
class LineEndReader {
  public:
    // A carriage return is held back until the next byte, perhaps in a later call, decides: "a\r"
    // then "\nb" gives "a\nb", and "\r\r\n" gives "\r\n".
    void add(std::string_view bytes, std::string& into) {
        for (const char c : bytes) {
            if (carriageReturn && c != '\n') {
                into += '\r';
            }
            carriageReturn = c == '\r';
            if (!carriageReturn) {
                into += c;
            }
        }
    }
    void end(std::string& into) const {
        if (carriageReturn) {
            into += '\r';
        }
    }

  private:
    bool carriageReturn = false;
};

}  // namespace

struct ChildProcess::Platform {
    Handle process;
    Handle input;
    // Guards the two strings and the two open flags while the readers run.
    std::mutex lock;
    std::condition_variable changed;
    std::string outputSoFar;  // read from the child, not yet handed out
    std::string errorsSoFar;
    bool outputOpen = false;
    bool errorsOpen = false;
    std::thread outputReader;
    std::thread errorsReader;

    // Reads the stream to its end, handing each part over as it comes, its
    // line ends as written or read back as newlines.
    void collect(Handle from, std::string& into, bool& open, bool asWritten) {
        std::array<char, 65536> buffer{};
        LineEndReader lineEnds;
        DWORD got = 0;
        while (ReadFile(from.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got,
                        nullptr) != 0 &&
               got > 0) {
            // Taken after ReadFile returns, so a reader blocked on a quiet child does not hold up
            // the waiting caller.
            const std::scoped_lock guard(lock);
            const std::string_view bytes(buffer.data(), got);
            if (asWritten) {
                into += bytes;
            } else {
                lineEnds.add(bytes, into);
            }
            changed.notify_all();
        }
        const std::scoped_lock guard(lock);
        if (!asWritten) {
            lineEnds.end(into);
        }
        // Cleared under the lock after the last text is in, so whoever sees the stream closed has
        // all of it.
        open = false;
        changed.notify_all();
    }

    // Ends the child if it still runs, and the readers with it.
    void stop() {
        // The child goes first: the readers end when the write ends of their pipes close, and
        // joining them before that could block.
        if (process.isOpen() && WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT) {
            TerminateProcess(process.get(), 1);
        }
        input.reset();
        for (std::thread* reader : {&outputReader, &errorsReader}) {
            // A reader may never have started, or was already joined when the destructor follows
            // finish.
            if (reader->joinable()) {
                reader->join();
            }
        }
    }
};

long testPeakKilobytes() {
    return -1;
}

ChildProcess::ChildProcess(const std::string& path, const ProgramOptions& options)
    : platform(std::make_unique<Platform>()) {
    std::string commandLine = quoted(path);
    for (const std::string& argument : options.arguments) {
        commandLine += " " + quoted(argument);
    }
    Pipe toChild(true);
    Pipe fromChild(false);
    Pipe errorsFromChild(false);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = toChild.readEnd.get();
    startup.hStdOutput = fromChild.writeEnd.get();
    startup.hStdError = errorsFromChild.writeEnd.get();
    // Wine under heavy load now and then fails to make the process at all
    // (CreateProcess fails; the program never runs), which is not the
    // program's failure: that case alone is tried once more.
    PROCESS_INFORMATION started{};
    const auto create = [&] {
        return CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                              nullptr, &startup, &started) != 0;
    };
    // After a second failure no thread runs and process stays closed, which is what started()
    // reports.
    if (!create() && !create()) {
        return;
    }
    CloseHandle(started.hThread);
    platform->process.reset(started.hProcess);
    platform->input = std::move(toChild.writeEnd);
    // Set before the thread starts, or a child that ends at once could have it cleared first and
    // then left true.
    platform->errorsOpen = true;
    platform->errorsReader =
        std::thread([this, from = std::move(errorsFromChild.readEnd)]() mutable {
            platform->collect(std::move(from), platform->errorsSoFar, platform->errorsOpen, false);
        });
    // With the output unread, outputOpen stays false, so waits do not count that stream.
    if (!options.outputUnread) {
        platform->outputOpen = true;
        platform->outputReader = std::thread([this, from = std::move(fromChild.readEnd),
                                              asWritten = options.outputAsWritten]() mutable {
            platform->collect(std::move(from), platform->outputSoFar, platform->outputOpen,
                              asWritten);
        });
    }
}

ChildProcess::~ChildProcess() {
    platform->stop();
}

bool ChildProcess::started() const {
    return platform->process.isOpen();
}

bool ChildProcess::send(std::string_view input, std::chrono::milliseconds limit) {
    if (!platform->input.isOpen()) {
        return input.empty();
    }
    // The future's destructor waits for the task, so the viewed bytes outlive it, but a stuck
    // write must be ended before returning.
    std::future<bool> sent = std::async(std::launch::async, [this, input]() mutable {
        while (!input.empty()) {
            DWORD written = 0;
            const auto count = static_cast<DWORD>(std::min<std::size_t>(input.size(), 65536));
            if (WriteFile(platform->input.get(), input.data(), count, &written, nullptr) == 0) {
                return false;
            }
            input.remove_prefix(written);
        }
        return true;
    });
    if (sent.wait_for(limit) == std::future_status::ready) {
        return sent.get();
    }
    // A child that neither reads nor ends is stopped, which ends the write.
    TerminateProcess(platform->process.get(), 1);
    return false;
}

std::string ChildProcess::readOutputUntil(const WantedFront& wanted,
                                          std::chrono::milliseconds limit) {
    std::unique_lock guard(platform->lock);
    platform->changed.wait_for(guard, limit, [this, &wanted] {
        return wanted(platform->outputSoFar) != std::string::npos || !platform->outputOpen;
    });
    return takeFront(platform->outputSoFar, wanted(platform->outputSoFar));
}

ProgramRun ChildProcess::finish(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    ProgramRun run;
    // The end of input lets a child that reads to the end finish.
    platform->input.reset();
    {
        std::unique_lock guard(platform->lock);
        run.finished = platform->changed.wait_until(
            guard, deadline, [this] { return !platform->outputOpen && !platform->errorsOpen; });
    }
    // Rounded up, so 0.4 ms left waits 1 ms; a deadline already past is raised to 0 below, not
    // cast to a huge DWORD.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    DWORD exitCode = 0;
    if (run.finished && platform->process.isOpen() &&
        WaitForSingleObject(platform->process.get(), static_cast<DWORD>(std::max<long long>(
                                                         left.count(), 0))) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(platform->process.get(), &exitCode) != 0) {
        run.exitStatus = static_cast<int>(exitCode);
    }
    // Joins the readers, after which the strings can be moved without the lock.
    platform->stop();
    platform->process.reset();
    run.output = std::move(platform->outputSoFar);
    run.errors = std::move(platform->errorsSoFar);
    return run;
}
