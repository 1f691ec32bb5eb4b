// Complete sessions cut at every byte: the program must always end, report the
// early end, and, where the cut falls between words, have written exactly the
// start of what the whole session writes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <ostream>
#include <string>

#include "LabelledRows.hpp"
#include "RunProgram.hpp"
#include "Transcript.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

struct FullSession {
    const char* label;
    std::string input;  // its last word is the 7, and no earlier request starts with 7
};

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Runs the session cut after `length` bytes and checks it against the whole run.
void expectCutEndsCleanly(const std::string& input, std::size_t length, const ProgramRun& full) {
    SCOPED_TRACE("cut after " + std::to_string(length) + " bytes");
    const ProgramRun cut = runProgram(program, input.substr(0, length));
    ASSERT_TRUE(cut.finished);
    if (length > input.find_last_of('7')) {
        EXPECT_EQ(cut.exitStatus, 0);
        EXPECT_EQ(cut.output, full.output);
        EXPECT_EQ(cut.errors, "");
        return;
    }
    EXPECT_EQ(cut.exitStatus, 1);
    EXPECT_EQ(cut.errors, transcript::inputEnded);
    const bool betweenWords = length == 0 || isBlank(input[length - 1]) || isBlank(input[length]);
    if (betweenWords) {
        EXPECT_TRUE(full.output.starts_with(cut.output));
    }
}

class TruncationTest : public testing::TestWithParam<FullSession> {};

TEST_P(TruncationTest, EveryCutEndsCleanly) {
    const std::string& input = GetParam().input;
    const ProgramRun full = runProgram(program, input);
    ASSERT_TRUE(full.finished);
    ASSERT_EQ(full.exitStatus, 0);
    for (std::size_t length = 0; length < input.size(); ++length) {
        expectCutEndsCleanly(input, length, full);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, TruncationTest,
    testing::Values(FullSession{"everyRequest", "Ann Bob\n1 2\n2 1\n12.5\n3 4\n4 1\n5\n6\n7\n"},
                    FullSession{"refusalsWithoutFinalNewline",
                                "Ann\tBob 1 -2 2 9 2 1 .5 0 abc 3 x 2 1 -1 6 7"},
                    FullSession{"crlfLineEnds", "Ann\r\nBob\r\n2\r\n1\r\n50\r\n6\r\n7\r\n"}),
    labelOf);

}  // namespace
