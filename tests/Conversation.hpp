#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "RunProgram.hpp"

// Longer than any healthy step takes, even under a sanitizer or an emulator.
inline constexpr std::chrono::seconds stepLimit(10);

// One answer typed, and everything the program shows before it waits again.
struct Step {
    std::string answer;
    std::string shown;
};

// Types each answer only once the program has shown all it owes before its
// next read, as a person at a terminal would see it: nothing else makes the
// program write its output. Each line is compared as it comes, so that the
// first that differs fails the test at once, shown beside the one expected.
inline void converse(ChildProcess& child, const std::vector<Step>& steps) {
    ASSERT_TRUE(child.started());
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        SCOPED_TRACE("step " + std::to_string(index) + ", after typing '" + step.answer + "'");
        ASSERT_TRUE(child.send(step.answer, stepLimit));
        for (std::size_t from = 0; from < step.shown.size();) {
            const std::size_t end = std::min(step.shown.find('\n', from), step.shown.size() - 1);
            const std::string expected = step.shown.substr(from, end + 1 - from);
            ASSERT_EQ(child.readLine(stepLimit), expected) << "the first line that differs";
            from = end + 1;
        }
    }
}

// Ends the conversation: the program exits by itself with the status, having
// written nothing more to its output, and the errors.
inline void expectEnd(ChildProcess& child, int status, const std::string& errors) {
    const ProgramRun rest = child.finish(stepLimit);
    ASSERT_TRUE(rest.finished);
    EXPECT_EQ(rest.exitStatus, status);
    EXPECT_EQ(rest.output, "");
    EXPECT_EQ(rest.errors, errors);
}
