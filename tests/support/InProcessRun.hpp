#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FakeConsole.hpp"
#include "FakeErrors.hpp"
#include "app/ExitStatus.hpp"
#include "app/TableService.hpp"

// The waiters drawn for a run's requests, in order; past the script's end
// either a set waiter, or a failure of the test that did not expect more.
struct Draws {
    std::vector<int> script;
    std::optional<int> afterScript;
};

inline Draws scripted(std::vector<int> script) {
    return {std::move(script), std::nullopt};
}
inline Draws always(int waiter) {
    return {{}, waiter};
}

// One run of the whole program in-process, on a fake console.
struct InProcessRun {
    int status = -1;
    std::string output;
    std::string errors;
    std::size_t drawsMade = 0;
    FakeSystem system;  // with what happened to it
};

inline InProcessRun runInProcess(FakeSystem system, const Draws& draws,
                                 const std::vector<const char*>& arguments = {},
                                 CharacterSet characterSet = CharacterSet::utf8) {
    InProcessRun run;
    run.system = std::move(system);
    const ErrorOutput errors = errorsInto(run.errors, characterSet);
    {
        Console console = consoleOver(run.system);
        // The generator's number that draws the waiter: 0 for the first, 1 for the second.
        run.status = runTableService(arguments, console, errors, [&run, &draws] {
            const std::size_t next = run.drawsMade++;
            if (next < draws.script.size()) {
                return draws.script[next] - 1;
            }
            if (!draws.afterScript) {
                ADD_FAILURE() << "draw " << next + 1 << " is past the end of the script";
                return 0;
            }
            return *draws.afterScript - 1;
        });
    }
    run.output = run.system.written;
    return run;
}

// The input handed over all at once, the output never failing.
inline InProcessRun runLoop(std::string input, const Draws& draws) {
    FakeSystem system;
    system.input = std::move(input);
    return runInProcess(std::move(system), draws);
}
