// Output that fails: a whole text written through one write call, as the
// output's blocks and the diagnostics are, stopped by the first failure,
// whose reason is given back as the call gave it; a full device met at any
// point of a session; an answer at exit that cannot be written; the dialogue,
// which reads nothing once its output failed; a closed pipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "EveryRequestSession.hpp"
#include "FakeConsole.hpp"
#include "InProcessRun.hpp"
#include "LabelledRows.hpp"
#include "RunProgram.hpp"
#include "Transcript.hpp"
#include "app/Dialogue.hpp"
#include "app/ExitStatus.hpp"
#include "console/Console.hpp"
#include "console/WholeWrite.hpp"
#include "console/WordReader.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

using namespace transcript;

// A call that takes three bytes a time, after one interruption each time,
// until `failAfter` bytes are taken; then it fails with `error`.
struct FailingWrite {
    int error;
    std::size_t failAfter;
    std::string written;
    bool interrupted = false;

    IoResult operator()(std::string_view bytes) {
        interrupted = !interrupted;
        if (interrupted) {
            return {0, EINTR};
        }
        if (written.size() >= failAfter) {
            return {0, error};
        }
        const std::string_view taken = bytes.substr(0, 3);
        written += taken;
        return {taken.size(), 0};
    }
};

class WholeWriteFailureTest : public testing::TestWithParam<int> {};

TEST_P(WholeWriteFailureTest, GivesTheCallsReasonAndStops) {
    FailingWrite call{GetParam(), 6, ""};
    EXPECT_EQ(writeWhole([&call](std::string_view bytes) { return call(bytes); }, "0123456789"),
              GetParam());
    EXPECT_EQ(call.written, "012345");
}

// A descriptor that would block is a failure like any other here: the
// system calls wait for it to be ready before they give EAGAIN.
INSTANTIATE_TEST_SUITE_P(Reasons, WholeWriteFailureTest,
                         testing::Values(EAGAIN, ENOSPC, EPIPE, EIO, EBADF));

TEST(WholeWriteTest, WritesEveryByteThroughShortAndInterruptedCalls) {
    FailingWrite call{EIO, 100, ""};
    EXPECT_EQ(writeWhole([&call](std::string_view bytes) { return call(bytes); }, "0123456789"), 0);
    EXPECT_EQ(call.written, "0123456789");
}

// A call that stops moving bytes and gives no reason fails the write with
// EIO, rather than being tried for ever: at the first byte, part way, or at
// the last.
class WholeWriteStallTest : public testing::TestWithParam<std::size_t> {};

TEST_P(WholeWriteStallTest, FailsWithAnInputOutputError) {
    const std::size_t movedBeforeTheStall = GetParam();
    const std::string text = "0123456789";
    std::string written;
    int calls = 0;
    const auto call = [&](std::string_view bytes) {
        constexpr int tooMany = 100;  // a write tried for ever fails here, not by timing out
        if (++calls > tooMany) {
            return IoResult{0, ENOSPC};
        }
        const std::size_t count = std::min(bytes.size(), movedBeforeTheStall - written.size());
        written += bytes.substr(0, count);
        return IoResult{count, 0};
    };
    EXPECT_EQ(writeWhole(call, text), EIO);
    EXPECT_EQ(written, text.substr(0, movedBeforeTheStall));
}

INSTANTIATE_TEST_SUITE_P(BytesMoved, WholeWriteStallTest, testing::Values(0U, 4U, 9U),
                         [](const testing::TestParamInfo<std::size_t>& moved) {
                             return "stallAfter" + std::to_string(moved.param);
                         });

const std::string noSpace = cannotWrite("No space left on device");

struct FullDevice {
    const char* label;
    std::size_t room;
    std::size_t bytesPerRead;
};

class FullDeviceTest : public testing::TestWithParam<FullDevice> {};

TEST_P(FullDeviceTest, StopsWithStatusThreeAndReadsNoMore) {
    FakeSystem system;
    system.room = GetParam().room;
    system.bytesPerRead = GetParam().bytesPerRead;
    const InProcessRun run = runEveryRequest(system);
    EXPECT_EQ(run.status, exitStatus::outputFailed);
    EXPECT_EQ(run.errors, noSpace);
    EXPECT_EQ(run.output, everyRequestOutput.substr(0, GetParam().room));
    const auto failed = std::find(run.system.calls.begin(), run.system.calls.end(), "write failed");
    ASSERT_NE(failed, run.system.calls.end());
    EXPECT_TRUE(std::none_of(failed, run.system.calls.end(), [](const std::string& call) {
        return call.starts_with("read");
    })) << "read after the failed write";
}

constexpr std::size_t whole = FakeSystem::unlimited;

INSTANTIATE_TEST_SUITE_P(Points, FullDeviceTest,
                         testing::Values(FullDevice{"noRoomAtAll", 0, whole},
                                         FullDevice{"atTheFirstRefill", 20, whole},
                                         FullDevice{"atALaterRefill", firstScreen.size() + 10, 4},
                                         FullDevice{"atExit", everyRequestOutput.size() - 1, whole},
                                         FullDevice{"atExitAfterByteReads",
                                                    everyRequestOutput.size() - charge.size(), 1}),
                         labelOf);

// A device that fills while the input block still holds requests, the check
// among them: no request is read after the failed write, so the check is
// never taken and nothing after it is given back.
TEST(FullDeviceTest, ReadsNoRequestAfterTheFailedWrite) {
    FakeSystem system;
    system.room = firstScreen.size() + 10;  // past the prompt written before the first read
    system.input = "Ann Bob\n";
    constexpr int requestsPastOneBlock = 1000;
    for (int request = 0; request < requestsPastOneBlock; ++request) {
        system.input += "6\n";
    }
    system.input += "7\nleft for the next reader\n";
    const InProcessRun run = runInProcess(system, always(1));
    EXPECT_EQ(run.status, exitStatus::outputFailed);
    EXPECT_EQ(run.errors, noSpace);
    EXPECT_EQ(run.system.unreadBytes, 0U);
    EXPECT_LT(run.drawsMade, std::size_t{requestsPastOneBlock});
}

// A write that takes nothing and gives no reason is a failure, not progress
// to wait on.
TEST(FullDeviceTest, WriteThatTakesNothingFailsTheOutput) {
    FakeSystem system;
    system.writesTakeNothing = true;
    const InProcessRun run = runEveryRequest(system);
    EXPECT_EQ(run.status, exitStatus::outputFailed);
    EXPECT_EQ(run.errors, cannotWrite("Input/output error"));
    EXPECT_EQ(run.system.calls, std::vector<std::string>{"write 0"});
}

// The answers to the command line are written at exit, and may fail there.
class AnswerAtExitTest : public testing::TestWithParam<const char*> {};

TEST_P(AnswerAtExitTest, ThatCannotBeWrittenIsReported) {
    FakeSystem system;
    system.room = 5;
    const InProcessRun run = runInProcess(system, always(1), {GetParam()});
    EXPECT_EQ(run.status, exitStatus::outputFailed);
    EXPECT_EQ(run.output.size(), 5U);
    EXPECT_EQ(run.errors, noSpace);
}

INSTANTIATE_TEST_SUITE_P(Options, AnswerAtExitTest, testing::Values("--help", "--version"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param).substr(2);
                         });

// A name already in the input block is not read once the prompt for it
// could not be written.
TEST(DialogueAfterFailedOutputTest, ReadsNoName) {
    FakeSystem system;
    system.input = "Ann Bob 7";
    system.room = 0;
    Console console = consoleOver(system);
    Dialogue dialogue(console.input(), console.output());
    WordReader::WordScan name;
    ASSERT_EQ(dialogue.readName(name), WordRead::word);
    EXPECT_EQ(name.word(), "Ann");
    dialogue.write(transcript::secondNamePrompt);
    EXPECT_FALSE(console.output().flush());
    EXPECT_EQ(dialogue.readName(name), WordRead::none);
}

// Where the pipe signal is ignored, or there is none (Windows, whose reason
// differs between runtimes).
TEST(ClosedPipeOfTheProgramTest, ClosedPipeIsReportedWithStatusThree) {
    const ProgramRun run =
        runProgram(program, "Ann Bob 6 7\n", std::chrono::seconds(10),
                   {.arguments = {}, .outputUnread = true, .pipeSignalIgnored = true});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_TRUE(run.errors.starts_with(cannotWriteStart)) << run.errors;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line";
}

}  // namespace
