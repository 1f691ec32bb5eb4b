// Input no person would type, fed to the built program: each gets the same
// answer as a plain word would, and nothing of it is lost or altered.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "RunProgram.hpp"
#include "Transcript.hpp"

namespace {

using namespace transcript;

const std::string program = TABLE_SERVICE_PROGRAM;
constexpr std::size_t longWordSize = std::size_t{4} << 20U;

const std::string paymentDialogue = leavePrompt + billIs("50") + payPrompt;

std::string tipLines(const std::string& first, const std::string& second) {
    return tipLine(first, "0") + tipLine(second, "0");
}

struct Hostile {
    const char* label;
    std::string input;
    std::string output;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const Hostile& row, std::ostream* os) {
    *os << row.label;
}

class HostileInputTest : public testing::TestWithParam<Hostile> {};

TEST_P(HostileInputTest, GetsItsDocumentedAnswer) {
    const ProgramRun run = runProgram(program, GetParam().input);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(run.output == GetParam().output)
        << "output of " << run.output.size() << " bytes differs";
}

const std::string longName(longWordSize, 'n');
const std::string longDigits(longWordSize, '1');
const std::string longZeros(longWordSize, '0');
const std::string control = "\x01\x1b[2J\x7f";
const std::string notUtf8 = "\xff\xfe\xc3\x28";
const std::string withNul("A\0B", 3);

INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileInputTest,
    testing::Values(
        Hostile{"longName", longName + " Bob 5 7", session({tipLines(longName, "Bob")}) + charge},
        Hostile{"longRequest", "Ann Bob " + longDigits + " 7", session({invalidRequest}) + charge},
        Hostile{"longZerosBeforeTheCheck", "Ann Bob " + longZeros + "7", firstScreen + charge},
        Hostile{"longSeatCount", "Ann Bob 1 " + longDigits + " 7",
                session({seatPrompt + invalidNumber}) + charge},
        Hostile{"longLeaveCount", "Ann Bob 2 " + longDigits + " 7",
                session({leavePrompt + invalidNumber}) + charge},
        Hostile{"longOrderCount", "Ann Bob 3 " + longDigits + " 7",
                session({orderPrompt + invalidNumber}) + charge},
        Hostile{"longCancelCount", "Ann Bob 4 " + longDigits + " 7",
                session({cancelPrompt + invalidNumber}) + charge},
        Hostile{"longPaymentTooLarge", "Ann Bob 2 1 " + longDigits + " 6 7",
                session({paymentDialogue + invalidNumber, details("4", "5", "50")}) + charge},
        Hostile{"longPaymentWithLeadingZeros", "Ann Bob 2 1 " + longZeros + "12.5 6 7",
                session({paymentDialogue, details("3", "5", "37.5")}) + charge},
        Hostile{"nulInNameAndAsRequest", withNul + " Bob " + std::string(1, '\0') + " 5 7",
                session({invalidRequest, tipLines(withNul, "Bob")}) + charge},
        Hostile{"controlBytes", control + " Bob " + control + " 5 7",
                session({invalidRequest, tipLines(control, "Bob")}) + charge},
        Hostile{"otherBlanksSeparateWords", "Ann\vBob\f5\t7",
                session({tipLines("Ann", "Bob")}) + charge},
        Hostile{"notUtf8", notUtf8 + " Bob " + notUtf8 + " 5 7",
                session({invalidRequest, tipLines(notUtf8, "Bob")}) + charge},
        Hostile{"crlfLineEnds", "Ann\r\nBob\r\n2\r\n1\r\n20\r\n6\r\n7\r\n",
                session({paymentDialogue, details("3", "5", "30")}) + charge},
        Hostile{"noFinalNewline", "Ann Bob 6 7", session({details("4", "5", "50")}) + charge}),
    [](const testing::TestParamInfo<Hostile>& row) { return row.param.label; });

}  // namespace
