// Input the shell streams without end or bound: words far longer than the
// limit, answered in bounded memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "LabelledRows.hpp"
#include "RunProgram.hpp"
#include "ShellRun.hpp"
#include "Transcript.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

using namespace transcript;

// A word of 32 MiB, twice the bound, streamed by the shell between the
// answers before and after it.
struct HugeWord {
    const char* label;
    std::string before;
    std::string after;
    int status;
    std::string output;
    std::string errors;
};

class HugeWordTest : public testing::TestWithParam<HugeWord> {};

TEST_P(HugeWordTest, IsAnsweredInBoundedMemory) {
    const HugeWord& row = GetParam();
    const long testPeak = testPeakKilobytes();
    const ProgramRun run = runInShell("{ printf '" + row.before +
                                      "'; head -c 33554432 /dev/zero | tr '\\0' 1; printf '" +
                                      row.after + R"('; } | "$0")");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, row.status);
    EXPECT_EQ(run.output, row.output);
    EXPECT_EQ(run.errors, row.errors);
    // The largest of the shell, the pipeline and the program, which starts at
    // the test's own size: a word kept whole would take 32 MiB beyond it.
    EXPECT_GT(run.peakKilobytes, 0);
    EXPECT_LT(run.peakKilobytes, std::max(testPeak, 0L) + 16L * 1024);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, HugeWordTest,
    testing::Values(HugeWord{"name", "", " Bob 7", 1, firstNamePrompt, nameTooLong},
                    HugeWord{"request", "Ann Bob ", " 6 7", 0,
                             session({invalidRequest, initialDetails}) + charge, ""},
                    HugeWord{"count", "Ann Bob 3 ", " 6 7", 0,
                             session({orderPrompt + invalidNumber, initialDetails}) + charge, ""},
                    HugeWord{"payment", "Ann Bob 2 1 ", " 6 7", 0,
                             session({leavePrompt + billIs(initialBill) + payPrompt + invalidNumber,
                                      initialDetails}) +
                                 charge,
                             ""}),
    labelOf);

}  // namespace
