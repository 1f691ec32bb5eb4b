// Input that ends, at any prompt, before the check is requested.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "LoopRun.hpp"
#include "Transcript.hpp"

namespace {

using namespace transcript;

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
    EXPECT_EQ(run.status, exitStatus::inputUnusable);
    EXPECT_EQ(run.output, GetParam().output);
    EXPECT_EQ(run.errors, inputEnded);
    EXPECT_EQ(run.drawsMade, GetParam().drawsMade);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, InputEndTest,
    testing::Values(
        Cut{"noInput", "", firstNamePrompt, 0}, Cut{"onlyBlanks", " \n\t\r\n", firstNamePrompt, 0},
        Cut{"oneName", "Ann", firstNamePrompt + "Please enter the name of the second waiter\n", 0},
        Cut{"bothNames", "Ann Bob\n", firstScreen, 0},
        Cut{"afterRequests", "Ann Bob 6 9 ", session({details("4", "5", "50"), invalidRequest}), 2},
        Cut{"lastWordUnended", "Ann Bob 6", session({details("4", "5", "50")}), 1},
        Cut{"seatCount", "Ann Bob 1", firstScreen + seatPrompt, 1},
        Cut{"leaveCount", "Ann Bob 2\n", firstScreen + leavePrompt, 1},
        Cut{"payment", "Ann Bob 2 1", firstScreen + leavePrompt + billIs("50") + payPrompt, 1},
        Cut{"orderCount", "Ann Bob 3", firstScreen + orderPrompt, 1},
        Cut{"cancelCount", "Ann Bob 4", firstScreen + cancelPrompt, 1}),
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
              exitStatus::inputUnusable);
    EXPECT_EQ(out.str(), firstNamePrompt);
    EXPECT_EQ(err.str(), inputEnded);
    EXPECT_EQ(draws, 0);
}

}  // namespace
