// Input that ends or fails, at any prompt, before the check is requested.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "InProcessRun.hpp"
#include "LabelledRows.hpp"
#include "RunProgram.hpp"
#include "Transcript.hpp"
#include "console/WordReader.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

using namespace transcript;

struct Cut {
    const char* label;
    std::string input;
    std::string output;  // all the run writes before it finds the input ended
    std::size_t drawsMade;
    // Where a failed read cuts the last word instead, that word is not used:
    // the run writes only what came before it.
    std::optional<std::string> outputWhenCut = std::nullopt;
    std::size_t drawsWhenCut = 0;
};

const std::string askedToPay = firstScreen + leavePrompt + billIs(initialBill) + payPrompt;

const auto cuts = testing::Values(
    Cut{"noInput", "", firstNamePrompt, 0}, Cut{"onlyBlanks", " \n\t\r\n", firstNamePrompt, 0},
    Cut{"oneName", "Ann", firstNamePrompt + secondNamePrompt, 0, firstNamePrompt},
    Cut{"bothNames", "Ann Bob\n", firstScreen, 0},
    Cut{"afterRequests", "Ann Bob 6 9 ", session({initialDetails, invalidRequest}), 2},
    Cut{"lastWordUnended", "Ann Bob 6", session({initialDetails}), 1, firstScreen},
    Cut{"seatCount", "Ann Bob 1", firstScreen + seatPrompt, 1, firstScreen},
    Cut{"seatCountEnded", "Ann Bob 1 ", firstScreen + seatPrompt, 1},
    Cut{"leaveCount", "Ann Bob 2\n", firstScreen + leavePrompt, 1},
    Cut{"leaveCountUnended", "Ann Bob 2 1", askedToPay, 1, firstScreen + leavePrompt, 1},
    Cut{"payment", "Ann Bob 2 1 12", askedToPay + menu, 1, askedToPay, 1},
    Cut{"orderCount", "Ann Bob 3", firstScreen + orderPrompt, 1, firstScreen},
    Cut{"cancelCount", "Ann Bob 4", firstScreen + cancelPrompt, 1, firstScreen},
    // A word too long to keep, which the input's end ends, is answered.
    Cut{"orderCountTooLongUnended", "Ann Bob 3 " + std::string(maxWordLength + 10, '5'),
        firstScreen + orderPrompt + invalidNumber + menu, 1, firstScreen + orderPrompt, 1});

class InputEndTest : public testing::TestWithParam<Cut> {};

TEST_P(InputEndTest, StopsWritingAndReportsOnStandardError) {
    const InProcessRun run = runLoop(GetParam().input, always(1));
    EXPECT_EQ(run.status, exitStatus::inputUnusable);
    EXPECT_EQ(run.output, GetParam().output);
    EXPECT_EQ(run.errors, inputEnded);
    EXPECT_EQ(run.drawsMade, GetParam().drawsMade);
    EXPECT_EQ(run.system.readsAfterTheEnd, 1U) << "the end of input is final";
}

INSTANTIATE_TEST_SUITE_P(Prompts, InputEndTest, cuts, labelOf);

// A read that fails where the input would have ended: what was written is
// kept, a word the failure cuts is not acted on, and the system's reason is
// given.
class InputFailureTest : public testing::TestWithParam<Cut> {};

TEST_P(InputFailureTest, StopsWithTheSystemsReason) {
    FakeSystem system;
    system.input = GetParam().input;
    system.errorAtEnd = EIO;
    const InProcessRun run = runInProcess(system, always(1));
    EXPECT_EQ(run.status, exitStatus::inputUnusable);
    EXPECT_EQ(run.output, GetParam().outputWhenCut.value_or(GetParam().output));
    EXPECT_EQ(run.drawsMade,
              GetParam().outputWhenCut ? GetParam().drawsWhenCut : GetParam().drawsMade);
    EXPECT_EQ(run.errors, cannotRead("Input/output error"));
    EXPECT_EQ(run.system.readsAfterTheEnd, 1U) << "a failed read is not tried again";
}

INSTANTIATE_TEST_SUITE_P(Prompts, InputFailureTest, cuts, labelOf);

// A word too long to keep, cut by a failed read while it is read through, is
// no answer either: the failure is reported, not the word.
TEST(InputFailureTest, CutsAWordTooLongToKeep) {
    FakeSystem system;
    system.input = "Ann Bob 3 " + std::string(maxWordLength + 10, '5');
    system.errorAtEnd = EIO;
    const InProcessRun run = runInProcess(system, always(1));
    EXPECT_EQ(run.status, exitStatus::inputUnusable);
    EXPECT_EQ(run.output, firstScreen + orderPrompt);
    EXPECT_EQ(run.errors, cannotRead("Input/output error"));
}

// Every reason reaches the diagnostic, the least errno, 1, among them: no
// failure passes for the end of the input.
TEST(InputFailureTest, GivesEveryReason) {
    for (const auto& [error, reason] :
         std::vector<std::pair<int, std::string>>{{EPERM, "Operation not permitted"},
                                                  {EISDIR, "Is a directory"},
                                                  {EBADF, "Bad file descriptor"}}) {
        SCOPED_TRACE(reason);
        FakeSystem system;
        system.input = "Ann Bob 6";
        system.errorAtEnd = error;
        const InProcessRun run = runInProcess(system, always(1));
        EXPECT_EQ(run.status, exitStatus::inputUnusable);
        EXPECT_EQ(run.errors, cannotRead(reason));
    }
}

TEST(InputEndOfTheProgramTest, EndOfInputExitsOneWithTheReason) {
    const ProgramRun run = runProgram(program, "Ann Bob\n6\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, session({initialDetails}));
    EXPECT_EQ(run.errors, inputEnded);
}

// A payment too large for a double leaves the C library's errno set; the end
// of input after it is still the end, not a failed read.
TEST(InputEndOfTheProgramTest, EndAfterARefusedPaymentIsTheEnd) {
    const ProgramRun run = runProgram(program, "Ann Bob 2 1 1e400 ");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output,
              firstScreen + leavePrompt + billIs(initialBill) + payPrompt + invalidNumber + menu);
    EXPECT_EQ(run.errors, inputEnded);
}

}  // namespace
