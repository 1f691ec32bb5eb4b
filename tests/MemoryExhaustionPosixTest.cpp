// The built program under a limit of its address space.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "RunProgram.hpp"
#include "SameText.hpp"
#include "ShellRun.hpp"
#include "Transcript.hpp"

namespace {

using namespace transcript;

constexpr bool addressSanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}

// Under any limit of its address space the program either completes, fails
// to start at all, or writes what it holds and says that memory ran out:
// never an abort, never a crash. Long names make it allocate during the
// session. Just above the least limit it starts under, each page counts (the
// stack's growth, the first allocations), so limits are tried there page by
// page, and more sparsely beyond.
class MemoryLimitTest : public testing::Test {
  protected:
    // Runs the session under the limit; its outcome must be one of the three.
    void expectAllowed(std::size_t limit) {
        SCOPED_TRACE("address space limit " + std::to_string(limit));
        const ProgramRun run = runProgram(program, input, std::chrono::seconds(20),
                                          {.arguments = {}, .addressSpaceLimit = limit});
        ASSERT_TRUE(run.finished);
        if (run.exitStatus == 127) {
            EXPECT_EQ(run.output, "") << "it failed after it started";
        } else if (run.exitStatus == 1) {
            ++exhausted;
            EXPECT_EQ(run.errors, memoryExhausted);
            EXPECT_TRUE(expected.starts_with(run.output)) << "output altered";
        } else {
            ASSERT_EQ(run.exitStatus, 0) << "neither finished nor failed cleanly: " << run.errors;
            ++completed;
            EXPECT_TRUE(sameText(run.output, expected));
        }
    }

    // The least limit, in pages, under which the program gets past its loader.
    static bool startsUnder(std::size_t limit) {
        return runProgram(program, "", std::chrono::seconds(20),
                          {.arguments = {}, .addressSpaceLimit = limit})
                   .exitStatus != 127;
    }

    static constexpr std::size_t tooLittle = 1U << 20U;

    static std::size_t leastStartingLimit() {
        std::size_t fails = tooLittle;
        std::size_t starts = 256U << 20U;
        while (starts - fails > page) {
            const std::size_t middle = (fails + starts) / 2 / page * page;
            (startsUnder(middle) ? starts : fails) = middle;
        }
        return starts;
    }

    static constexpr std::size_t page = 4096;
    const std::string first = std::string(60000, 'a');
    const std::string second = std::string(60000, 'b');
    const std::string input = first + " " + second + " 6 5 1 2 6 7";
    const std::string expected =
        session({initialDetails, tipLine(first, "0") + tipLine(second, "0"), seatPrompt,
                 details("6", "5", initialBill)}) +
        charge;
    int completed = 0;
    int exhausted = 0;
};

TEST_F(MemoryLimitTest, RunsOutOfMemoryOnlyWithItsMessage) {
    if (addressSanitized()) {
        GTEST_SKIP() << "AddressSanitizer needs more address space than any limit tried";
    }
    if (startsUnder(tooLittle)) {
        GTEST_SKIP() << "this system does not enforce a limit on address space (RLIMIT_AS)";
    }
    const std::size_t least = leastStartingLimit();
    for (std::size_t limit = least - 16 * page; limit < least + (2U << 20U); limit += page) {
        expectAllowed(limit);
    }
    for (std::size_t limit = least + (2U << 20U); limit < least + (32U << 20U);
         limit += 64 * page) {
        expectAllowed(limit);
    }
    EXPECT_GT(exhausted, 0) << "no limit tried made the session run out of memory";
    EXPECT_GT(completed, 0) << "no limit tried let the session complete";
}

}  // namespace
