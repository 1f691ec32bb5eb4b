// The built program where the console itself fails it: standard output that
// cannot be written, and input that never ends a word.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "RunProgram.hpp"
#include "Transcript.hpp"

namespace {

using namespace transcript;

const std::string program = TABLE_SERVICE_PROGRAM;

std::string cannotWrite(const std::string& reason) {
    return "table-service: cannot write to standard output: " + reason + "\n";
}

// Runs the program under the shell with a command line of the test's own,
// in which "$0" is the program and "$1" the extra argument.
ProgramRun runInShell(const std::string& command, const std::string& input = "",
                      const std::string& extra = "") {
    return runProgram("/bin/sh", input, std::chrono::seconds(60),
                      ProgramOptions{{"-c", command, program, extra}});
}

struct BrokenOutput {
    const char* label;
    std::string command;
    std::string reason;
};

void PrintTo(const BrokenOutput& row, std::ostream* os) {
    *os << row.label;
}

class BrokenOutputTest : public testing::TestWithParam<BrokenOutput> {};

TEST_P(BrokenOutputTest, StopsWithTheSystemsReason) {
    const ProgramRun run = runInShell(GetParam().command, "Ann Bob 6 7\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.errors, cannotWrite(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, BrokenOutputTest,
    testing::Values(
        BrokenOutput{"fullDevice", R"(exec "$0" >/dev/full)", "No space left on device"},
        BrokenOutput{"closed", R"(exec "$0" >&-)", "Bad file descriptor"},
        // Endless input must not keep it going once nothing can be shown.
        BrokenOutput{"endlessInputToAFullDevice", R"(yes 6 2>/dev/null | "$0" >/dev/full)",
                     "No space left on device"}),
    [](const testing::TestParamInfo<BrokenOutput>& row) { return row.param.label; });

TEST(ClosedPipeTest, EndsTheProgramQuietlyByDefault) {
    const ProgramRun run = runProgram(program, "Ann Bob 6 7\n", std::chrono::seconds(10),
                                      {.arguments = {}, .outputUnread = true});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, -1);  // ended by the signal, not by an exit
    EXPECT_EQ(run.errors, "");
}

TEST(ClosedPipeTest, IsReportedWithTheReasonWhenThePipeSignalIsIgnored) {
    const ProgramRun run =
        runProgram(program, "Ann Bob 6 7\n", std::chrono::seconds(10),
                   {.arguments = {}, .outputUnread = true, .pipeSignalIgnored = true});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.errors, cannotWrite("Broken pipe"));
}

// A word of 256 MB, streamed by the shell between the answers before and after it.
struct HugeWord {
    const char* label;
    std::string before;
    std::string after;
    int status;
    std::string output;
    std::string errors;
};

void PrintTo(const HugeWord& row, std::ostream* os) {
    *os << row.label;
}

class HugeWordTest : public testing::TestWithParam<HugeWord> {};

TEST_P(HugeWordTest, IsAnsweredInBoundedMemory) {
    const HugeWord& row = GetParam();
    // GNU time reads the peak off the program alone: a child forked from the
    // test would count the test's own memory too.
    const std::string peakFile = testing::TempDir() + "table-service-peak-" + row.label;
    const ProgramRun run = runInShell(
        "{ printf '" + row.before + "'; head -c 268435456 /dev/zero | tr '\\0' 1; printf '" +
            row.after + R"('; } | /usr/bin/time -q -f %M -o "$1" "$0")",
        "", peakFile);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, row.status);
    EXPECT_EQ(run.output, row.output);
    EXPECT_EQ(run.errors, row.errors);
    long peakKilobytes = -1;
    std::ifstream(peakFile) >> peakKilobytes;
    static_cast<void>(std::remove(peakFile.c_str()));
    EXPECT_GT(peakKilobytes, 0);
    EXPECT_LT(peakKilobytes, 16 * 1024);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, HugeWordTest,
    testing::Values(
        HugeWord{"name", "", " Bob 7", 1, firstNamePrompt,
                 "table-service: a waiter's name may be at most 65536 bytes long\n"},
        HugeWord{"request", "Ann Bob ", " 6 7", 0,
                 session({invalidRequest, details("4", "5", "50")}) + charge, ""},
        HugeWord{"count", "Ann Bob 3 ", " 6 7", 0,
                 session({orderPrompt + invalidNumber, details("4", "5", "50")}) + charge, ""},
        HugeWord{"payment", "Ann Bob 2 1 ", " 6 7", 0,
                 session({leavePrompt + billIs("50") + payPrompt + invalidNumber,
                          details("4", "5", "50")}) +
                     charge,
                 ""}),
    [](const testing::TestParamInfo<HugeWord>& row) { return row.param.label; });

}  // namespace
