#pragma once

#include <cstddef>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/RequestLoop.hpp"

// One in-process run of the request loop on scripted input and draws.
struct LoopRun {
    int status = -1;
    std::string output;
    std::string errors;
    std::size_t drawsMade = 0;
    std::string unread;  // what the loop left of its input
};

// Draws past the end of the script pick the first waiter.
inline LoopRun runLoop(std::string_view input, std::vector<int> draws = {}) {
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    std::ostringstream err;
    LoopRun run;
    run.status = runRequestLoop(in, out, err, [&run, script = std::move(draws)] {
        const std::size_t next = run.drawsMade++;
        return next < script.size() ? script[next] : 1;
    });
    run.output = out.str();
    run.errors = err.str();
    in.clear();
    run.unread.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}
