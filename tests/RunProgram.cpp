/*
 * Builds on ChildProcess's own steps: each read hands readOutputUntil() a rule for how much of the
 * front it wants, and runProgram() starts, feeds and finishes a child against one deadline.
 */
#include "RunProgram.hpp"

#include <algorithm>

std::string ChildProcess::readOutput(std::size_t count, std::chrono::milliseconds limit) {
    return readOutputUntil(
        [count](const std::string& soFar) {
            return soFar.size() >= count ? count : std::string::npos;
        },
        limit);
}

std::string ChildProcess::readLine(std::chrono::milliseconds limit) {
    return readOutputUntil(
        [](const std::string& soFar) {
            const std::size_t end = soFar.find('\n');
            // For "ab\ncd" the newline is at 2, so 3 bytes are wanted.
            return end == std::string::npos ? end : end + 1;
        },
        limit);
}

std::string takeFront(std::string& writtenSoFar, std::size_t count) {
    const std::size_t given = std::min(count, writtenSoFar.size());
    std::string taken = writtenSoFar.substr(0, given);
    writtenSoFar.erase(0, given);
    return taken;
}

ProgramRun runProgram(const std::string& path, std::string_view input,
                      std::chrono::milliseconds limit, const ProgramOptions& options) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    ChildProcess child(path, options);
    if (!child.started()) {
        return {};
    }
    static_cast<void>(child.send(input, limit));
    // Time spent sending comes off the limit: 3 seconds of 10 leave 7. Rounding up keeps a last
    // fraction of a millisecond from becoming 0.
    return child.finish(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
}
