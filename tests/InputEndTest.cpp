// Input that ends or fails, at any prompt, before the check is requested.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <ostream>
#include <string>
#include <system_error>

#include "InProcessRun.hpp"
#include "Transcript.hpp"

namespace {

using namespace transcript;

struct Cut {
    const char* label;
    std::string input;
    std::string output;  // all the run writes before it finds the input ended
    std::size_t drawsMade;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const Cut& row, std::ostream* os) {
    *os << row.label;
}

const std::string secondNamePrompt = "Please enter the name of the second waiter\n";

const auto cuts = testing::Values(
    Cut{"noInput", "", firstNamePrompt, 0}, Cut{"onlyBlanks", " \n\t\r\n", firstNamePrompt, 0},
    Cut{"oneName", "Ann", firstNamePrompt + secondNamePrompt, 0},
    Cut{"bothNames", "Ann Bob\n", firstScreen, 0},
    Cut{"afterRequests", "Ann Bob 6 9 ", session({details("4", "5", "50"), invalidRequest}), 2},
    Cut{"lastWordUnended", "Ann Bob 6", session({details("4", "5", "50")}), 1},
    Cut{"seatCount", "Ann Bob 1", firstScreen + seatPrompt, 1},
    Cut{"leaveCount", "Ann Bob 2\n", firstScreen + leavePrompt, 1},
    Cut{"payment", "Ann Bob 2 1", firstScreen + leavePrompt + billIs("50") + payPrompt, 1},
    Cut{"orderCount", "Ann Bob 3", firstScreen + orderPrompt, 1},
    Cut{"cancelCount", "Ann Bob 4", firstScreen + cancelPrompt, 1});

std::string cutName(const testing::TestParamInfo<Cut>& row) {
    return row.param.label;
}

class InputEndTest : public testing::TestWithParam<Cut> {};

TEST_P(InputEndTest, StopsWritingAndReportsOnStandardError) {
    const InProcessRun run = runLoop(GetParam().input, always(1));
    EXPECT_EQ(run.status, exitStatus::inputUnusable);
    EXPECT_EQ(run.output, GetParam().output);
    EXPECT_EQ(run.errors, inputEnded);
    EXPECT_EQ(run.drawsMade, GetParam().drawsMade);
    EXPECT_EQ(run.system.readsAfterTheEnd, 1U) << "the end of input is final";
}

INSTANTIATE_TEST_SUITE_P(Prompts, InputEndTest, cuts, cutName);

// A read that fails where the input would have ended: what was written is
// kept, and the system's reason is given.
class InputFailureTest : public testing::TestWithParam<Cut> {};

TEST_P(InputFailureTest, StopsWithTheSystemsReason) {
    FakeSystem system;
    system.input = GetParam().input;
    system.errorAtEnd = EISDIR;
    const InProcessRun run = runInProcess(system, always(1));
    EXPECT_EQ(run.status, exitStatus::inputUnusable);
    EXPECT_EQ(run.output, GetParam().output);
    EXPECT_EQ(run.errors, "table-service: cannot read standard input: Is a directory\n");
    EXPECT_EQ(run.system.readsAfterTheEnd, 1U) << "a failed read is not tried again";
}

INSTANTIATE_TEST_SUITE_P(Prompts, InputFailureTest, cuts, cutName);

TEST(InputFailureTest, NonBlockingInputIsAFailureLikeAnyOther) {
    FakeSystem system;
    system.input = "Ann Bob 6 ";
    system.errorAtEnd = EAGAIN;
    const InProcessRun run = runInProcess(system, always(1));
    EXPECT_EQ(run.status, exitStatus::inputUnusable);
    EXPECT_EQ(run.errors, "table-service: cannot read standard input: " +
                              std::generic_category().message(EAGAIN) + "\n");
    EXPECT_EQ(run.system.readsAfterTheEnd, 1U);
}

}  // namespace
