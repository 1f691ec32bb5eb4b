/*
 * Feeds a child process its input, then collects its outcome under one time limit; a failed start
 * gives a default ProgramRun.
 */
#include "RunProgram.hpp"

ProgramRun runProgram(const std::string& path, std::string_view input,
                      std::chrono::milliseconds limit, const ProgramOptions& options) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    ChildProcess child(path, options);
    if (!child.started()) {
        return {};
    }
    // A child may exit without reading everything, so a failed send is no error here.
    static_cast<void>(child.send(input, limit));
    return child.finish(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
}
