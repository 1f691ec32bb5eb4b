// Input no person would type, fed to the built program: each gets the same
// answer as a plain word would, and nothing of it is lost or altered; words
// longer than the program keeps are refused.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

#include "LabelledRows.hpp"
#include "RunProgram.hpp"
#include "SameText.hpp"
#include "Transcript.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

using namespace transcript;

// The longest word the program keeps; a longer one is too long.
constexpr std::size_t wordLimit = 65536;

const std::string paymentDialogue = leavePrompt + billIs(initialBill) + payPrompt;

std::string tipLines(const std::string& first, const std::string& second) {
    return tipLine(first, "0") + tipLine(second, "0");
}

// A number padded with zeros in front to `length` bytes.
std::string padded(const std::string& number, std::size_t length) {
    return std::string(length - number.size(), '0') + number;
}

struct Hostile {
    const char* label;
    std::string input;
    std::string output;
    int status;
    std::string errors;
};

// A row that runs to the check.
Hostile answered(const char* label, std::string input, std::string output) {
    return {label, std::move(input), std::move(output), 0, ""};
}

class HostileInputTest : public testing::TestWithParam<Hostile> {};

TEST_P(HostileInputTest, GetsItsDocumentedAnswer) {
    const ProgramRun run = runProgram(program, GetParam().input);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, GetParam().status);
    EXPECT_EQ(run.errors, GetParam().errors);
    EXPECT_TRUE(sameText(run.output, GetParam().output));
}

// "Ann Bob", a request word too long to keep from the last byte of the first
// block on, then a check at the last byte of the third.
std::string requestAcrossBlocks() {
    std::string input = "Ann Bob";
    input.resize(65535, ' ');
    input += std::string(wordLimit + 101, '1');
    input.resize(196607, ' ');
    return input + "7";
}

const std::string longestName(wordLimit, 'n');
const std::string tooLongName(wordLimit + 1, 'n');
const std::string control = "\x01\x1b[2J\x7f";
const std::string notUtf8 = "\xff\xfe\xc3\x28";
const std::string withNul("A\0B", 3);

// Each kind of prompt, with the longest word it takes and with one byte more.
INSTANTIATE_TEST_SUITE_P(
    WordLimit, HostileInputTest,
    testing::Values(
        answered("longestName", longestName + " " + longestName + " 5 7",
                 session({tipLines(longestName, longestName)}) + charge),
        Hostile{"firstNameTooLong", tooLongName + " Bob 5 7", firstNamePrompt, 1, nameTooLong},
        Hostile{"secondNameTooLong", "Ann " + tooLongName + " 5 7",
                firstNamePrompt + secondNamePrompt, 1, nameTooLong},
        answered("longestRequest", "Ann Bob " + padded("7", wordLimit), firstScreen + charge),
        answered("requestTooLong", "Ann Bob " + padded("6", wordLimit + 1) + " 7",
                 session({invalidRequest}) + charge),
        // Its bytes lie across three blocks, the first of which later reads
        // overwrite: it is refused, never read from what the block holds then.
        answered("requestTooLongAcrossBlocks", requestAcrossBlocks(),
                 session({invalidRequest}) + charge),
        // Its first 65,536 bytes are the number 6: it is refused all the same.
        answered("requestTooLongWithANumberInFront",
                 "Ann Bob " + padded("60", wordLimit + 1) + " 7",
                 session({invalidRequest}) + charge),
        answered("longestSeatCount", "Ann Bob 1 " + padded("2", wordLimit) + " 6 7",
                 session({seatPrompt, details("6", "5", initialBill)}) + charge),
        answered("seatCountTooLong", "Ann Bob 1 " + padded("2", wordLimit + 1) + " 6 7",
                 session({seatPrompt + invalidNumber, initialDetails}) + charge),
        answered("longestLeaveCount", "Ann Bob 2 " + padded("1", wordLimit) + " 0 6 7",
                 session({paymentDialogue, details("3", "5", initialBill)}) + charge),
        answered("leaveCountTooLong", "Ann Bob 2 " + padded("1", wordLimit + 1) + " 6 7",
                 session({leavePrompt + invalidNumber, initialDetails}) + charge),
        answered("longestOrderCount", "Ann Bob 3 " + padded("2", wordLimit) + " 6 7",
                 session({orderPrompt, details("4", "7", billAfter(7))}) + charge),
        answered("orderCountTooLong", "Ann Bob 3 " + padded("2", wordLimit + 1) + " 6 7",
                 session({orderPrompt + invalidNumber, initialDetails}) + charge),
        answered("longestCancelCount", "Ann Bob 4 " + padded("2", wordLimit) + " 6 7",
                 session({cancelPrompt, details("4", "3", billAfter(3))}) + charge),
        answered("cancelCountTooLong", "Ann Bob 4 " + padded("2", wordLimit + 1) + " 6 7",
                 session({cancelPrompt + invalidNumber, initialDetails}) + charge),
        answered("longestPayment", "Ann Bob 2 1 " + padded("12.5", wordLimit) + " 6 7",
                 session({paymentDialogue, details("3", "5", billAfter(5, 12.5))}) + charge),
        answered("paymentTooLong", "Ann Bob 2 1 " + padded("12.5", wordLimit + 1) + " 6 7",
                 session({paymentDialogue + invalidNumber, initialDetails}) + charge)),
    labelOf);

INSTANTIATE_TEST_SUITE_P(
    Bytes, HostileInputTest,
    testing::Values(
        answered("nulInNameAndAsRequest", withNul + " Bob " + std::string(1, '\0') + " 5 7",
                 session({invalidRequest, tipLines(withNul, "Bob")}) + charge),
        answered("controlBytes", control + " Bob " + control + " 5 7",
                 session({invalidRequest, tipLines(control, "Bob")}) + charge),
        answered("otherBlanksSeparateWords", "Ann\vBob\f5\t7",
                 session({tipLines("Ann", "Bob")}) + charge),
        answered("notUtf8", notUtf8 + " Bob " + notUtf8 + " 5 7",
                 session({invalidRequest, tipLines(notUtf8, "Bob")}) + charge),
        answered("crlfLineEnds", "Ann\r\nBob\r\n2\r\n1\r\n20\r\n6\r\n7\r\n",
                 session({paymentDialogue, details("3", "5", billAfter(5, 20))}) + charge),
        answered("noFinalNewline", "Ann Bob 6 7", session({initialDetails}) + charge)),
    labelOf);

}  // namespace
