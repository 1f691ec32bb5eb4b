// The built program where the console itself fails it: standard input or
// output that cannot be used, a full device, a closed pipe.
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

struct BrokenConsole {
    const char* label;
    std::string command;
    int status;
    std::string output;
    std::string errors;
    bool needsFullDevice;
};

class BrokenConsoleTest : public testing::TestWithParam<BrokenConsole> {};

TEST_P(BrokenConsoleTest, StopsWithTheSystemsReason) {
    if (GetParam().needsFullDevice && !hasFullDevice()) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    const ProgramRun run = runInShell(GetParam().command, "Ann Bob 6 7\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, GetParam().status);
    EXPECT_EQ(run.output, GetParam().output);
    EXPECT_EQ(run.errors, GetParam().errors);
}

const std::string noSpace = cannotWrite("No space left on device");

INSTANTIATE_TEST_SUITE_P(
    Streams, BrokenConsoleTest,
    testing::Values(BrokenConsole{"fullDevice", R"(exec "$0" >/dev/full)", 3, "", noSpace, true},
                    BrokenConsole{"helpToAFullDevice", R"(exec "$0" --help >/dev/full)", 3, "",
                                  noSpace, true},
                    BrokenConsole{"versionToAFullDevice", R"(exec "$0" --version >/dev/full)", 3,
                                  "", noSpace, true},
                    BrokenConsole{"closedOutput", R"(exec "$0" >&-)", 3, "",
                                  cannotWrite("Bad file descriptor"), false},
                    // Endless input must not keep it going once nothing can be shown.
                    BrokenConsole{"endlessInputToAFullDevice",
                                  R"(yes 6 2>/dev/null | "$0" >/dev/full)", 3, "", noSpace, true},
                    BrokenConsole{"inputIsADirectory", R"(exec "$0" </)", 1, firstNamePrompt,
                                  cannotRead("Is a directory"), false},
                    BrokenConsole{"closedInput", R"(exec "$0" <&-)", 1, firstNamePrompt,
                                  cannotRead("Bad file descriptor"), false},
                    // Standard error follows what standard output held, in the one file.
                    BrokenConsole{"errorsAfterTheOutput", R"(printf 'Ann Bob 6' | "$0" 2>&1)", 1,
                                  session({initialDetails}) + inputEnded, "", false},
                    // A name that never ends is refused at the limit, not read on.
                    BrokenConsole{"endlessName", R"(yes n 2>/dev/null | tr -d '\n' | "$0")", 1,
                                  firstNamePrompt, nameTooLong, false}),
    labelOf);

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

}  // namespace
