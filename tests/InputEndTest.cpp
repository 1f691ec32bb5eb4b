// Input that ends, at any prompt, before the check is requested.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "LoopRun.hpp"
#include "Transcript.hpp"

namespace {

struct Cut {
    const char* label;
    std::string input;
    std::string output;  // all the loop writes before it finds the input ended
    std::size_t drawsMade;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const Cut& row, std::ostream* os) {
    *os << row.label;
}

class InputEndTest : public testing::TestWithParam<Cut> {};

TEST_P(InputEndTest, StopsWritingAndReportsOnStandardError) {
    const LoopRun run = runLoop(GetParam().input);
    EXPECT_EQ(run.status, exitStatus::inputEnded);
    EXPECT_EQ(run.output, GetParam().output);
    EXPECT_EQ(run.errors, inputEndedMessage);
    EXPECT_EQ(run.drawsMade, GetParam().drawsMade);
}

const std::string firstNamePrompt = "Please enter the name of the first waiter\n";

INSTANTIATE_TEST_SUITE_P(
    Prompts, InputEndTest,
    testing::Values(
        Cut{"noInput", "", firstNamePrompt, 0}, Cut{"onlyBlanks", " \n\t\r\n", firstNamePrompt, 0},
        Cut{"oneName", "Ann", firstNamePrompt + "Please enter the name of the second waiter\n", 0},
        Cut{"bothNames", "Ann Bob\n", transcript::firstScreen, 0},
        Cut{"afterRequests", "Ann Bob 6 9 ",
            transcript::session({transcript::details("4", "5", "50"),
                                 "Please enter a valid request id\n"}),
            2},
        Cut{"seatCount", "Ann Bob 1",
            transcript::firstScreen + "How many people will be added to the table\n", 1},
        Cut{"leaveCount", "Ann Bob 2\n",
            transcript::firstScreen + "How many people will be removed from the table\n", 1},
        Cut{"payment", "Ann Bob 2 1",
            transcript::firstScreen + "How many people will be removed from the table\n"
                                      "The total bill of the table is 50\n"
                                      "How much will be paid from the total bill?\n",
            1},
        Cut{"orderCount", "Ann Bob 3",
            transcript::firstScreen +
                "Enter the number of orders that will be added to the table\n",
            1},
        Cut{"cancelCount", "Ann Bob 4",
            transcript::firstScreen +
                "Enter the number of orders that will be canceled from the table\n",
            1}),
    [](const testing::TestParamInfo<Cut>& row) { return row.param.label; });

// A stream that fails rather than ends is treated the same way.
TEST(InputFailureTest, FailedStreamEndsTheRunLikeEndOfInput) {
    std::istringstream in("Ann Bob 6 ");
    std::ostringstream out;
    std::ostringstream err;
    int draws = 0;
    in.setstate(std::ios::badbit);
    EXPECT_EQ(runRequestLoop(in, out, err,
                             [&draws] {
                                 ++draws;
                                 return 1;
                             }),
              exitStatus::inputEnded);
    EXPECT_EQ(out.str(), firstNamePrompt);
    EXPECT_EQ(err.str(), inputEndedMessage);
    EXPECT_EQ(draws, 0);
}

}  // namespace
