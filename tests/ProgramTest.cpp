// The built program, run as a user or a script would run it. Which waiter the
// C library's generator picks is left open: only totals are checked.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "RunProgram.hpp"
#include "Transcript.hpp"

namespace {

const std::string program = TABLE_SERVICE_PROGRAM;

TEST(ProgramTest, CheckFirstShowsTheFirstScreenAndExitsZero) {
    const ProgramRun run = runProgram(program, "Ann Bob\n7\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, transcript::firstScreen + transcript::charge);
    EXPECT_EQ(run.errors, "");
}

TEST(ProgramTest, EndOfInputExitsOneWithTheReason) {
    const ProgramRun run = runProgram(program, "Ann Bob\n6\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, transcript::session({transcript::details("4", "5", "50")}));
    EXPECT_EQ(run.errors, transcript::inputEnded);
}

TEST(ProgramTest, TipsAddUpToOrderRequestsLessCancellations) {
    // Five accepted order requests, two accepted cancellations, one refused of each.
    const ProgramRun run =
        runProgram(program, "Ann Bob 3 1 3 2 4 1 3 x 3 0 4 y 3 7 3 1 4 2 6 5 7\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    const std::regex tipLines("Tip of waiter Ann: (-?\\d+)\nTip of waiter Bob: (-?\\d+)\n");
    std::smatch tips;
    ASSERT_TRUE(std::regex_search(run.output, tips, tipLines)) << run.output;
    EXPECT_EQ(std::stoi(tips[1]) + std::stoi(tips[2]), 3);
    EXPECT_NE(run.output.find(transcript::details("4", "13", "130")), std::string::npos);
    EXPECT_TRUE(run.output.ends_with(transcript::menu + transcript::charge));
}

}  // namespace
