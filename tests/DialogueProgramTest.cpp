// The whole dialogue through the built program, run as a user or a script
// would run it: answer by answer, each draw of the waiters, the line ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Conversation.hpp"
#include "RunProgram.hpp"
#include "SameText.hpp"
#include "Transcript.hpp"

namespace {

using namespace transcript;

// The waiters the program's unseeded generator picks for its first requests:
// the test is linked against the same C library, whose unseeded sequence is
// the one srand(1) starts.
std::vector<int> waitersOfFirstRequests(std::size_t count) {
    std::srand(1);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the default sequence on purpose
    std::vector<int> waiters;
    for (std::size_t request = 0; request < count; ++request) {
        waiters.push_back(std::rand() % 2 + 1);  // NOLINT(cert-msc30-c,cert-msc50-cpp)
    }
    return waiters;
}

TEST(DialogueProgramTest, CheckFirstShowsTheFirstScreenAndExitsZero) {
    const ProgramRun run = runProgram(program, "Ann Bob\n7\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, firstScreen + charge);
    EXPECT_EQ(run.errors, "");
}

// The platform's own line ends, byte for byte: CR LF on Windows, whose text
// files end a line so, and a newline elsewhere.
#if defined(_WIN32)
const std::string platformLineEnd = "\r\n";
#else
const std::string platformLineEnd = "\n";
#endif

TEST(DialogueProgramTest, EndsEachLineAsThePlatformDoes) {
    const ProgramRun run = runProgram(program, "Ann Bob 7\n", std::chrono::seconds(10),
                                      {.arguments = {}, .outputAsWritten = true});
    ASSERT_TRUE(run.finished);
    std::string expected;
    for (const char c : firstScreen + charge) {
        expected += c == '\n' ? platformLineEnd : std::string(1, c);
    }
    EXPECT_EQ(run.output, expected);
}

// Every draw of a long session is seen: each order or cancellation is
// followed by the tips, which show who took it; the tips' own draws are seen
// in a second run, whose first word, no request, moves every request on by
// one draw. A generator seeded any other way differs within a few requests.
TEST(DialogueProgramTest, EachRequestGoesToTheWaiterTheCLibraryDraws) {
    constexpr std::size_t changes = 300;  // in each run, a cancellation every third
    for (const std::size_t shift : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(shift == 0 ? "orders on the even draws" : "orders on the odd draws");
        const std::vector<int> waiters = waitersOfFirstRequests(shift + 2 * changes);
        std::string input = "Ann Bob";
        std::string answers;
        if (shift == 1) {
            input += " 0";
            answers += invalidRequest + menu;
        }
        std::vector<int> tip{0, 0};
        for (std::size_t change = 0; change < changes; ++change) {
            const bool cancel = change % 3 == 2;
            input += cancel ? " 4 1 5" : " 3 1 5";
            tip.at(static_cast<std::size_t>(waiters[shift + 2 * change] - 1)) += cancel ? -1 : 1;
            answers += cancel ? cancelPrompt : orderPrompt;
            answers += menu;
            answers += tips(std::to_string(tip[0]), std::to_string(tip[1]));
            answers += menu;
        }
        const ProgramRun run = runProgram(program, input + " 7");
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, 0);
        answers += charge;
        EXPECT_TRUE(sameText(run.output, firstScreen + answers)) << "the waiters differ";
    }
}

TEST(LockstepTest, ShowsEveryAnswerBeforeWaitingForTheNext) {
    // The ninth request, an order, and the tenth, a cancellation, use their draws.
    const std::vector<int> waiters = waitersOfFirstRequests(10);
    std::vector<int> tip{0, 0};
    ++tip.at(static_cast<std::size_t>(waiters[8] - 1));
    --tip.at(static_cast<std::size_t>(waiters[9] - 1));
    const std::string paymentQuestion = billIs(initialBill) + payPrompt;
    ChildProcess child(program);
    converse(child, {{"", firstNamePrompt},
                     {"Ann\n", secondNamePrompt},
                     {"Bob\n", menu},
                     {"1\n", seatPrompt},
                     {"2\n", menu},
                     {"1\n", seatPrompt},
                     {"2147483647\n", outOfRange + menu},
                     {"2\n", leavePrompt},
                     {"9\n", tooManyLeaving + menu},
                     {"2\n", leavePrompt},
                     {"6\n", everybodyLeaving + menu},
                     {"2\n", leavePrompt},
                     {"1\n", paymentQuestion},
                     {"-1\n", badPayment + menu},
                     {"2\n", leavePrompt},
                     {"1\n", paymentQuestion},
                     {"ten\n", invalidNumber + menu},
                     {"3\n", orderPrompt},
                     {"x\n", invalidNumber + menu},
                     {"2\n", leavePrompt},
                     {"1\n", paymentQuestion},
                     {"12.5\n", menu},
                     {"3\n", orderPrompt},
                     {"2\n", menu},
                     {"4\n", cancelPrompt},
                     {"1\n", menu},
                     {"5\n", tips(std::to_string(tip[0]), std::to_string(tip[1])) + menu},
                     {"6\n", details("5", "6", billAfter(6, 12.5)) + menu},
                     {"0\n", invalidRequest + menu},
                     {"7\n", charge}});
    expectEnd(child, 0, "");
}

TEST(LockstepTest, NamesOnOneLineThenTheInputEnds) {
    ChildProcess child(program);
    converse(child, {{"", firstNamePrompt},
                     {"Ann Bob\n", secondNamePrompt + menu},
                     {"6\n", initialDetails + menu}});
    expectEnd(child, 1, inputEnded);
}

// How either runner hands out a child's output: from the front, as much as
// is asked for or there is, the rest kept for the next read.
TEST(ChildOutputTest, IsTakenFromTheFrontAndTheRestKept) {
    std::string written = "abcdef";
    EXPECT_EQ(takeFront(written, 4), "abcd");
    EXPECT_EQ(written, "ef");
    EXPECT_EQ(takeFront(written, 5), "ef");
    EXPECT_EQ(written, "");
}

}  // namespace
