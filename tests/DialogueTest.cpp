// Whole dialogues through the request loop, with the waiter draws scripted.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "InProcessRun.hpp"
#include "LabelledRows.hpp"
#include "Transcript.hpp"
#include "app/Requests.hpp"
#include "model/Table.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

using namespace transcript;

// A session by Ann and Bob that ends with the check; `requests` is what is
// typed after the names, without the final 7.
struct Session {
    // Becomes the test's name through labelOf, the name generator given to the suite below.
    // GoogleTest needs such names to be unique and made of letters, digits and underscores, so
    // keep labels to that.
    const char* label;
    // Requests and their own answers share one stream, split by blanks: in "3 2 6 5" the 2 is the
    // count that request 3 asks for, while 6 and 5 are requests that print the details and the
    // tips. Rows end with one of these where the state left behind has to be seen.
    std::string requests;
    // One draw goes to each request read, not to each number typed. In "3 1 3 1 5" the draws 2 and
    // 2 both reach an order, so the second waiter ends with two tips.
    Draws draws;
    // Compared as exact text between the first screen and the charge, so each answer must bring
    // along the menu that follows it; afterEach builds it that way.
    std::string answers;  // everything written between the first and the last menu
};

// Keeps no state of its own: each row gets a new run with new names, table and draws, so rows can
// be added or reordered freely.
class SessionTest : public testing::TestWithParam<Session> {};

// The first number past the menu's, which asks for nothing.
const std::string pastTheLastRequest = std::to_string(requests.size() + 1);
// The opening table's people, and one more, for the answers that hinge on them.
const std::string openingPeople = std::to_string(Table::initialPeople);
// With the opening 4 people this is 5, the smallest group that is refused as too many; 4 itself is
// answered as everybody leaving. Deriving both from the table keeps those rows on the boundary if
// the opening number changes.
const std::string onePastThePeople = std::to_string(Table::initialPeople + 1);

// Runs one row as a complete session and compares status, errors and output as a whole, so a stray
// blank or a missing menu fails as surely as a wrong number.
TEST_P(SessionTest, AnswersEachRequestExactly) {
    const Session& row = GetParam();
    // The names take the first line and the final 7 a line of its own, so a row's text needs
    // neither a leading nor a trailing separator.
    const InProcessRun run = runLoop("Ann Bob\n" + row.requests + "\n7\n", row.draws);
    EXPECT_EQ(run.status, exitStatus::success);
    // Refusals belong to the dialogue and are expected in the output; even a row made of refused
    // requests ends with success and writes no errors.
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, firstScreen + row.answers + charge);
}

// The literal results rest on an opening table of 4 people, 5 orders and a bill of 50, at 10 an
// order: "3 2" gives 7 orders and 70, and paying 12.5 of that leaves 57.5. An order request adds
// one tip whatever its count, and a cancel takes one away. Negative counts work in reverse, so -2
// leaving turns 4 people into 6. Range rows pair a refused value with the nearest accepted one: 4
// plus 2147483644 does not fit an int, 4 plus 2147483643 is exactly 2147483647. The accepted one
// also shows that the refusal changed nothing.
INSTANTIATE_TEST_SUITE_P(
    Requests, SessionTest,
    testing::Values(
        Session{"seatPeople", "1 2 6", always(1),
                afterEach({seatPrompt, details("6", "5", initialBill)})},
        Session{"seatNegativePeople", "1 -6 6", always(1),
                afterEach({seatPrompt, details("-2", "5", initialBill)})},
        Session{"ordersRaiseBillAndTip", "3 2 6 5", Draws{{1, 1, 2}, 1},
                afterEach({orderPrompt, details("4", "7", "70"), tips("1", "0")})},
        Session{"cancelMoreThanServed", "4 6 6 5", Draws{{2}, 1},
                afterEach({cancelPrompt, details("4", "-1", "-10"), tips("0", "-1")})},
        Session{"sameWaiterTwice", "3 1 3 1 5", Draws{{2, 2}, 1},
                afterEach({orderPrompt, orderPrompt, tips("0", "2")})},
        Session{"tipsFirstWaiterFirst", "5", Draws{{2}, 1}, afterEach({tips("0", "0")})},
        Session{"leaveAgainstWholeBill", "2 1 " + initialBill + " 6", always(1),
                afterEach({leavePrompt + billIs(initialBill) + payPrompt, details("3", "5", "0")})},
        Session{"leaveAgainstNoPayment", "2 3 0 6", always(1),
                afterEach({leavePrompt + billIs(initialBill) + payPrompt,
                           details("1", "5", initialBill)})},
        Session{"leaveWithHalfPayment", "3 2 2 1 12.5 6", always(1),
                afterEach({orderPrompt, leavePrompt + billIs("70") + payPrompt,
                           details("3", "7", "57.5")})},
        Session{"billLineShowsAFractionalBill", "2 1 37.5 2 1 0 6", always(1),
                afterEach({leavePrompt + billIs(initialBill) + payPrompt,
                           leavePrompt + billIs("12.5") + payPrompt, details("2", "5", "12.5")})},
        Session{"billLineShowsALargeBill", "3 2147483642 2 1 0.5 6", always(1),
                afterEach({orderPrompt, leavePrompt + billIs("2.14748e+10") + payPrompt,
                           details("3", "2147483647", "2.14748e+10")})},
        Session{"leaveZeroOrNegativeAsksPayment", "2 0 10 2 -2 .5 6", always(1),
                afterEach({leavePrompt + billIs(initialBill) + payPrompt,
                           leavePrompt + billIs("40") + payPrompt, details("6", "5", "39.5")})},
        Session{"nobodyLeavesAnEmptyTable", "1 -" + openingPeople + " 2 0 6", always(1),
                afterEach({seatPrompt, leavePrompt + everybodyLeaving,
                           details("0", "5", initialBill)})},
        Session{"tooManyLeaving", "2 " + onePastThePeople + " 2 " + openingPeople + " 6", always(1),
                afterEach({leavePrompt + tooManyLeaving, leavePrompt + everybodyLeaving,
                           initialDetails})},
        Session{"paymentOutsideTheBill", "2 1 " + initialBill + ".01 2 1 -1 6", always(1),
                afterEach({leavePrompt + billIs(initialBill) + payPrompt + badPayment,
                           leavePrompt + billIs(initialBill) + payPrompt + badPayment,
                           initialDetails})},
        Session{"unknownRequests", "0 " + pastTheLastRequest + " -1 abc 12abc 3.5 2147483648 6",
                always(1),
                afterEach({invalidRequest, invalidRequest, invalidRequest, invalidRequest,
                           invalidRequest, invalidRequest, invalidRequest, initialDetails})},
        Session{"requestNumberWithSignOrZeros", "+6 006", always(1),
                afterEach({initialDetails, initialDetails})},
        Session{"countThatIsNotANumber", "1 two 2 1.5 3 12abc 4 0x10 6 5", always(1),
                afterEach({seatPrompt + invalidNumber, leavePrompt + invalidNumber,
                           orderPrompt + invalidNumber, cancelPrompt + invalidNumber,
                           initialDetails, tips("0", "0")})},
        Session{"tinyPaymentsRoundToANumber", "2 1 1e-400 2 1 -1e-400 6", always(1),
                afterEach({leavePrompt + billIs(initialBill) + payPrompt,
                           leavePrompt + billIs(initialBill) + payPrompt,
                           details("2", "5", initialBill)})},
        Session{"paymentThatIsNotANumber", "2 1 ten 2 1 inf 2 1 1e400 6", always(1),
                afterEach({leavePrompt + billIs(initialBill) + payPrompt + invalidNumber,
                           leavePrompt + billIs(initialBill) + payPrompt + invalidNumber,
                           leavePrompt + billIs(initialBill) + payPrompt + invalidNumber,
                           initialDetails})},
        Session{"peopleAtTheTopOfTheRange", "1 2147483644 1 2147483643 6", always(1),
                afterEach({seatPrompt + outOfRange, seatPrompt,
                           details("2147483647", "5", initialBill)})},
        Session{"peopleAtTheBottomOfTheRange", "1 -2147483648 1 -5 1 -4 6", always(1),
                afterEach({seatPrompt, seatPrompt + outOfRange, seatPrompt,
                           details("-2147483648", "5", initialBill)})},
        Session{"leavingBeyondTheRange", "2 -2147483644 2 -2147483643 0 6", always(1),
                afterEach({leavePrompt + outOfRange, leavePrompt + billIs(initialBill) + payPrompt,
                           details("2147483647", "5", initialBill)})},
        Session{"leavingOneNegativeAtTheTop", "1 2147483643 2 -1 6", always(1),
                afterEach({seatPrompt, leavePrompt + outOfRange,
                           details("2147483647", "5", initialBill)})},
        Session{"leavingTheMostNegative", "2 -2147483648 6", always(1),
                afterEach({leavePrompt + outOfRange, initialDetails})},
        Session{"ordersAtTheTopOfTheRange", "3 2147483643 3 2147483642 6 5", always(1),
                afterEach({orderPrompt + outOfRange, orderPrompt,
                           details("4", "2147483647", "2.14748e+10"), tips("1", "0")})},
        Session{"ordersAtTheBottomOfTheRange", "4 2147483647 4 7 4 6 6", always(1),
                afterEach({cancelPrompt, cancelPrompt + outOfRange, cancelPrompt,
                           details("4", "-2147483648", "-2.14748e+10")})},
        Session{"cancelNegativeOrdersBeyondTheRange", "4 -2147483643 4 -2147483642 6", always(1),
                afterEach({cancelPrompt + outOfRange, cancelPrompt,
                           details("4", "2147483647", "2.14748e+10")})}),
    labelOf);

// Looks at the input left over as well as the output, since a loop that read on after the check
// could still print the right text.
TEST(RequestLoopTest, CheckRightAwayEndsTheRunAndReadsNoMore) {
    // One byte per read, so that what the program reads is what it takes.
    FakeSystem system;
    // The 6 after the check is bait: it must neither be answered nor taken from the input.
    system.input = "Ann Bob\n7\n6\n";
    system.bytesPerRead = 1;
    const InProcessRun run = runInProcess(system, always(1));
    EXPECT_EQ(run.status, exitStatus::success);
    // With no requests answered, the session is just the opening screen, and the charge follows it
    // directly.
    EXPECT_EQ(run.output, session({}) + charge);
    EXPECT_EQ(run.errors, "");
    // The names and the check with their line ends are 10 bytes, so exactly "6\n" must remain. The
    // line end after the 7 counts as taken.
    EXPECT_EQ(run.system.input.substr(run.system.consumed), "6\n");
}

// Blanks before, between and after the words must not matter, and the last 7 has no line end, so
// the end of the input has to complete it.
TEST(RequestLoopTest, NamesTypedOnOneLineFillBothPrompts) {
    const InProcessRun run = runLoop("  Ann   Bob \n 5 \n7", always(1));
    EXPECT_EQ(run.output, session({tips("0", "0")}) + charge);
}

// The eight requests are 5, 6, 0, abc, 1, 3, 5 and 7; the x and the second 1 are counts and draw
// nothing. The order is sixth, where the only 1 stands. Had one earlier request skipped its draw,
// the order would get a 2 and the tip would go to Bob.
TEST(RequestLoopTest, DrawsOncePerRequestReadWhateverItIs) {
    // Only the order request uses its draw; it takes Ann's 1 only if every
    // earlier request, the refused ones too, consumed its own.
    const InProcessRun run =
        runLoop("Ann Bob 5 6 0 abc 1 x 3 1 5 7", scripted({2, 2, 2, 2, 2, 1, 2, 2}));
    // The tips alone would not reveal a draw missing or added after the order, so the total is
    // checked too.
    EXPECT_EQ(run.drawsMade, 8U);
    EXPECT_NE(run.output.find(tips("1", "0")), std::string::npos) << run.output;
}

// The third draw, 2, belongs to the order, so Bob gets the tip. The tips are shown before and
// after it, 0 and 0 and then 0 and 1, which proves that the order made the change and that the
// draws of the other requests move nothing.
TEST(RequestLoopTest, LastOrderIsTakenByTheDrawnWaiter) {
    const InProcessRun run = runLoop("Ann Bob 6 5 3 1 5 7", scripted({1, 1, 2, 1, 1}));
    EXPECT_EQ(run.output, session({initialDetails, tips("0", "0"), orderPrompt, tips("0", "1")}) +
                              transcript::charge);
}

// Each request of the table once, with its answers and what the program
// writes after the first screen: a request added to the table fails here
// until it has its row.
struct OneRequest {
    int number;
    // What is typed after the request's number, such as "1 0" for one person leaving who pays
    // nothing; empty for a request that asks nothing more.
    std::string answers;
    // Includes the charge, because the run is always closed by a check.
    std::string written;
};

// Rows must stand in the order of the request table, since the numbers are compared as sequences.
const std::vector<OneRequest> eachRequest{
    {1, "2", afterEach({seatPrompt}) + charge},
    {2, "1 0", afterEach({leavePrompt + billIs(initialBill) + payPrompt}) + charge},
    {3, "1", afterEach({orderPrompt}) + charge},
    {4, "1", afterEach({cancelPrompt}) + charge},
    {5, "", afterEach({tips("0", "0")}) + charge},
    {6, "", afterEach({initialDetails}) + charge},
    {7, "", charge},
};

// Works in two steps: first the rows are matched against the request table, then each is run in a
// session of its own.
TEST(EveryRequestTest, HasARowHereThatShowsItsAnswer) {
    std::vector<int> tableNumbers;
    tableNumbers.reserve(requests.size());
    for (const Request& request : requests) {
        tableNumbers.push_back(request.number);
    }
    std::vector<int> rowNumbers;
    rowNumbers.reserve(eachRequest.size());
    for (const OneRequest& row : eachRequest) {
        rowNumbers.push_back(row.number);
    }
    // Stops the test here on a mismatch, so that a missing, extra, repeated or misplaced row is
    // reported by itself and not buried under output differences.
    ASSERT_EQ(rowNumbers, tableNumbers)
        << "each request of the table (src/app/Requests.hpp) has a row in eachRequest, "
           "tests/DialogueTest.cpp";
    for (const OneRequest& row : eachRequest) {
        // Names the request in a failure, as the comparison in the loop is the same line for every
        // row.
        SCOPED_TRACE("request " + std::to_string(row.number));
        // An empty answer only leaves two blanks in a row, which the reader skips. For request 7
        // the row's own number already ends the run, and the 7 added at the end goes unanswered.
        const InProcessRun run =
            runLoop("Ann Bob " + std::to_string(row.number) + " " + row.answers + " 7", always(1));
        EXPECT_EQ(run.output, firstScreen + row.written);
    }
}

// The menu's numbers are written by putDecimal, whose digits must be whole
// for any number a request may have, the first of two digits as well.
TEST(MenuNumberTest, EveryDigitIsPut) {
    // Zero must still give one digit, 9 and 10 lie on either side of the step to two digits, 100
    // has zeros that must not be dropped, and the last is the largest int.
    for (const auto& [number, text] :
         std::vector<std::pair<int, std::string>>{{0, "0"},
                                                  {7, "7"},
                                                  {9, "9"},
                                                  {10, "10"},
                                                  {19, "19"},
                                                  {100, "100"},
                                                  {2147483647, "2147483647"}}) {
        std::string put;
        // The pieces are appended in the order they arrive, so digits put in reverse would fail
        // too: 19 would read "91".
        putDecimal([&put](std::string_view digit) { put += digit; }, number);
        EXPECT_EQ(put, text);
    }
}

}  // namespace
