// Standard streams that another program left non-blocking: each call waits
// until its descriptor is ready, sleeping, and the program runs as it would
// on blocking ones.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <string>
#include <thread>

#include "PosixDescriptors.hpp"
#include "RunProgram.hpp"
#include "SameText.hpp"
#include "ShellRun.hpp"
#include "Transcript.hpp"
#include "console/SystemCalls.hpp"

namespace {

using namespace transcript;

// A descriptor another program left non-blocking is waited on, not given up:
// the other side is served a little later by a thread of the test.
TEST(NonBlockingTest, ReadWaitsForInput) {
    DescriptorPair pipe(DescriptorPair::Kind::pipe);
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(makeNonBlocking(pipe.readEnd()) && makeNonBlocking(pipe.writeEnd()));
    std::thread writer([&pipe] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        static_cast<void>(write(pipe.writeEnd(), "Ann", 3));
    });
    std::array<char, 16> into{};
    const IoResult got = readSome(pipe.readEnd(), into);
    writer.join();
    EXPECT_EQ(got.error, 0);
    EXPECT_EQ(std::string(into.data(), got.count), "Ann");
}

// A writer that goes while the read waits leaves the input ended, not a
// descriptor gone: a hang-up is the wait's readiness like any other.
TEST(NonBlockingTest, WriterGoingWhileTheReadWaitsEndsTheInput) {
    DescriptorPair pipe(DescriptorPair::Kind::pipe);
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(makeNonBlocking(pipe.readEnd()));
    std::thread writer([&pipe] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pipe.closeWriteEnd();
    });
    std::array<char, 16> into{};
    const IoResult got = readSome(pipe.readEnd(), into);
    writer.join();
    EXPECT_EQ(got.error, 0);
    EXPECT_EQ(got.count, 0U);
}

// A non-blocking pipe that another program left full: a write must wait.
class FullPipeTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pipe.made());
        ASSERT_TRUE(makeNonBlocking(pipe.readEnd()) && makeNonBlocking(pipe.writeEnd()));
        const std::string filler(65536, 'f');
        while (write(pipe.writeEnd(), filler.data(), filler.size()) > 0) {
        }
        ASSERT_EQ(errno, EAGAIN) << "the pipe is full";
    }

    DescriptorPair pipe{DescriptorPair::Kind::pipe};
};

TEST_F(FullPipeTest, WriteWaitsForRoom) {
    std::size_t drained = 0;
    std::thread reader([this, &drained] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        drained = drainNow(pipe.readEnd());
    });
    const IoResult written = writeSome(pipe.writeEnd(), "Bob");
    reader.join();
    EXPECT_EQ(written.error, 0);
    EXPECT_EQ(written.count, 3U);
    EXPECT_GT(drained, 0U);
}

// A reader that goes while the write waits for room leaves a broken pipe,
// the write's own failure, not the wait's.
TEST_F(FullPipeTest, ReaderGoingLeavesABrokenPipe) {
    const auto earlierSignal = std::signal(SIGPIPE, SIG_IGN);
    std::thread reader([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pipe.closeReadEnd();
    });
    const IoResult written = writeSome(pipe.writeEnd(), "Bob");
    reader.join();
    static_cast<void>(std::signal(SIGPIPE, earlierSignal));
    EXPECT_EQ(written.error, EPIPE);
}

// After the check, the input file's offset is just past the 7 that asked for

// Standard input and output left non-blocking by another program are waited
// on: a long session through pipes, and one at a terminal.
TEST(NonBlockingConsoleTest, PipesCarryAWholeLongSession) {
    std::string requests;
    std::string answers;
    for (int request = 0; request < 2000; ++request) {
        requests += "6 ";
        answers += initialDetails + menu;
    }
    const ProgramRun run =
        runProgram(program, "Ann Bob " + requests + "7", std::chrono::seconds(60),
                   {.arguments = {}, .nonBlocking = true});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(sameText(run.output, firstScreen + answers + charge));
}

// A wait for readiness that itself fails (made to fail here by strace) is
// the read's failure, never a readiness to try again: the program says so and
// stops, rather than spinning on the input.
TEST(NonBlockingConsoleTest, FailedWaitStopsTheRun) {
    const std::string strace = TABLE_SERVICE_STRACE;
    if (strace.empty()) {
        GTEST_SKIP() << "strace, which fails the wait, was not found when the tests were built";
    }
    // LeakSanitizer cannot work under a tracer, so a sanitized build runs
    // without it here.
    ChildProcess child(strace, {.arguments = {"-f", "-o", "/dev/null", "-E",
                                              "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1", "-e",
                                              "inject=poll,ppoll:error=ENOMEM", "--", program},
                                .nonBlocking = true});
    ASSERT_TRUE(child.started());
    // Nothing is typed, so the read finds no input and waits; all the output
    // comes before the program ends it.
    const auto limit = std::chrono::seconds(20);
    EXPECT_EQ(child.readOutput(firstScreen.size(), limit), firstNamePrompt);
    const ProgramRun run = child.finish(limit);
    ASSERT_TRUE(run.finished) << "it spun on the failed wait";
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errors, cannotRead("Cannot allocate memory"));
}

// A wait for input sleeps until input comes: a moment on an empty
// non-blocking pipe costs the program a handful of waits, as strace counts
// them, where a wait that came back at once would make thousands.
TEST(NonBlockingConsoleTest, WaitsWithoutSpinning) {
    const std::string strace = TABLE_SERVICE_STRACE;
    if (strace.empty()) {
        GTEST_SKIP() << "strace, which counts the waits, was not found when the tests were built";
    }
    // strace writes its trace on the program's standard error.
    ChildProcess child(strace, {.arguments = {"-E", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1",
                                              "-e", "trace=poll,ppoll", "--", program},
                                .nonBlocking = true});
    ASSERT_TRUE(child.started());
    const auto limit = std::chrono::seconds(20);
    EXPECT_EQ(child.readOutput(firstNamePrompt.size(), limit), firstNamePrompt);
    // A moment in which the program waits for the names.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(child.send("Ann Bob 7\n", limit));
    const ProgramRun run = child.finish(limit);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, firstScreen.substr(firstNamePrompt.size()) + charge);
    std::size_t waits = 0;
    for (std::size_t at = run.errors.find("poll("); at != std::string::npos;
         at = run.errors.find("poll(", at + 1)) {
        ++waits;
    }
    EXPECT_GE(waits, 1U) << "the program never waited";
    EXPECT_LT(waits, 50U) << "the program spins while it waits";
}

TEST(NonBlockingConsoleTest, TerminalWaitsForEachAnswer) {
    ChildProcess child(program, {.arguments = {}, .terminal = true, .nonBlocking = true});
    ASSERT_TRUE(child.started());
    const auto limit = std::chrono::seconds(10);
    EXPECT_EQ(child.readOutput(firstNamePrompt.size(), limit), firstNamePrompt);
    ASSERT_TRUE(child.send("Ann Bob\n", limit));
    const std::string rest = firstScreen.substr(firstNamePrompt.size());
    EXPECT_EQ(child.readOutput(rest.size(), limit), rest);
    ASSERT_TRUE(child.send("7\n", limit));
    EXPECT_EQ(child.readOutput(charge.size(), limit), charge);
    const ProgramRun run = child.finish(limit);
    EXPECT_EQ(run.exitStatus, 0);
}

// Standard error left non-blocking by another program is waited on like
// standard output: the longest argument is named whole through a pipe read
// slowly, four times as long as the pipe holds.
TEST(NonBlockingErrorsTest, LongestArgumentIsNamedWholeThroughASlowPipe) {
    const std::string argument(131071, '\x9b');
    const ProgramRun run =
        runProgram(program, "", std::chrono::seconds(60),
                   {.arguments = {argument}, .nonBlocking = true, .errorsReadSlowly = true});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 2);
    std::string shown;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        shown += "\\233";
    }
    EXPECT_TRUE(sameText(run.errors, extraOperand(shown)));
}

// The pipe's mode is left as it was found: read back here, from Linux's
// /proc, by the shell's next command, which shares the pipe.
TEST(NonBlockingErrorsTest, ModeIsLeftAsItWasFound) {
    const ProgramRun run = runProgram(
        "/bin/sh", "", std::chrono::seconds(60),
        {.arguments =
             {"-c",
              R"("$0" --bogus; s=$?; sed -n 's/^flags:[[:space:]]*//p' /proc/self/fdinfo/2;)"
              R"( exit $s)",
              program},
         .nonBlocking = true});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.errors, unrecognized("--bogus"));
    ASSERT_FALSE(run.output.empty()) << "no descriptor's flags in /proc/self/fdinfo";
    EXPECT_NE(std::stoul(run.output, nullptr, 8) & static_cast<unsigned long>(O_NONBLOCK), 0U)
        << "flags " << run.output;
}

// A line written when the pipe is already full waits until it has room.
TEST(NonBlockingErrorsTest, ReadErrorIsReportedIntoAFullPipe) {
    const ProgramRun run = runProgram("/bin/sh", "", std::chrono::seconds(60),
                                      {.arguments = {"-c", R"(exec "$0" </)", program},
                                       .nonBlocking = true,
                                       .errorsReadSlowly = true,
                                       .errorsPipeFull = true});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, firstNamePrompt);
    const std::size_t filler = run.errors.find_first_not_of('f');
    ASSERT_NE(filler, std::string::npos);
    EXPECT_GT(filler, 0U);
    EXPECT_EQ(run.errors.substr(filler), cannotRead("Is a directory"));
}

}  // namespace
