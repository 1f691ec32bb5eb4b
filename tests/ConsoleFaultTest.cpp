// The built program where the console itself fails it: standard input or
// output that cannot be used, and input that never ends a word.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "RunProgram.hpp"
#include "Transcript.hpp"

namespace {

using namespace transcript;

const std::string program = TABLE_SERVICE_PROGRAM;

// Runs the program under the shell with a command line of the test's own, in
// which "$0" is the program.
ProgramRun runInShell(const std::string& command, const std::string& input = "") {
    return runProgram("/bin/sh", input, std::chrono::seconds(60),
                      ProgramOptions{{"-c", command, program}});
}

bool hasFullDevice() {
    struct stat status {};
    return stat("/dev/full", &status) == 0 && S_ISCHR(status.st_mode);
}

struct BrokenConsole {
    const char* label;
    std::string command;
    int status;
    std::string output;
    std::string errors;
    bool needsFullDevice;
};

void PrintTo(const BrokenConsole& row, std::ostream* os) {
    *os << row.label;
}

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
    testing::Values(
        BrokenConsole{"fullDevice", R"(exec "$0" >/dev/full)", 3, "", noSpace, true},
        BrokenConsole{"helpToAFullDevice", R"(exec "$0" --help >/dev/full)", 3, "", noSpace, true},
        BrokenConsole{"versionToAFullDevice", R"(exec "$0" --version >/dev/full)", 3, "", noSpace,
                      true},
        BrokenConsole{"closedOutput", R"(exec "$0" >&-)", 3, "",
                      "table-service: cannot write to standard output: Bad file descriptor\n",
                      false},
        // Endless input must not keep it going once nothing can be shown.
        BrokenConsole{"endlessInputToAFullDevice", R"(yes 6 2>/dev/null | "$0" >/dev/full)", 3, "",
                      noSpace, true},
        BrokenConsole{"inputIsADirectory", R"(exec "$0" </)", 1, firstNamePrompt,
                      "table-service: cannot read standard input: Is a directory\n", false},
        BrokenConsole{"closedInput", R"(exec "$0" <&-)", 1, firstNamePrompt,
                      "table-service: cannot read standard input: Bad file descriptor\n", false},
        // Standard error follows what standard output held, in the one file.
        BrokenConsole{"errorsAfterTheOutput", R"(printf 'Ann Bob 6' | "$0" 2>&1)", 1,
                      session({initialDetails}) + inputEnded, "", false},
        // A name that never ends is refused at the limit, not read on.
        BrokenConsole{"endlessName", R"(yes n 2>/dev/null | tr -d '\n' | "$0")", 1, firstNamePrompt,
                      nameTooLong, false}),
    [](const testing::TestParamInfo<BrokenConsole>& row) { return row.param.label; });

// What follows the check in a file is left to the next reader of it.
TEST(InputOffsetTest, NextReaderOfTheFileGetsWhatFollowsTheCheck) {
    const ProgramRun run =
        runInShell(R"(f=$(mktemp) && printf 'Ann Bob 7\n6 for the next reader\n' >"$f" &&)"
                   R"( { "$0" >/dev/null; cat; } <"$f"; s=$?; rm -f "$f"; exit $s)");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, "\n6 for the next reader\n");
    EXPECT_EQ(run.errors, "");
}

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
    EXPECT_TRUE(run.output == firstScreen + answers + charge) << "output differs";
}

// A wait for readiness that itself fails (made to fail here by strace) is
// the read's failure, never a readiness to try again: the program says so and
// stops, rather than spinning on the input.
TEST(NonBlockingConsoleTest, FailedWaitStopsTheRun) {
    const std::string strace = "/usr/bin/strace";
    struct stat status {};
    if (stat(strace.c_str(), &status) != 0) {
        GTEST_SKIP() << "strace, which fails the wait, is not installed";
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
    EXPECT_EQ(run.errors, "table-service: cannot read standard input: Cannot allocate memory\n");
}

// A wait for input sleeps until input comes: a moment on an empty
// non-blocking pipe costs the program a handful of waits, as strace counts
// them, where a wait that came back at once would make thousands.
TEST(NonBlockingConsoleTest, WaitsWithoutSpinning) {
    const std::string strace = "/usr/bin/strace";
    struct stat status {};
    if (stat(strace.c_str(), &status) != 0) {
        GTEST_SKIP() << "strace, which counts the waits, is not installed";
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

// Control bytes in an argument reach the terminal as escapes.
TEST(CommandLineProgramTest, ArgumentIsNamedWithoutItsControlBytes) {
    const ProgramRun run =
        runProgram(program, "", std::chrono::seconds(10), {.arguments = {"\x1b[2J\r"}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors,
              "table-service: unrecognized argument '\\e[2J\\r'\nTry 'table-service --help'.\n");
}

// The longest argument the system passes is named whole, each of its bytes
// (here the 8-bit CSI) shown as an escape: four times as long as the pipe
// holds, so the error stream is written in several pieces.
TEST(CommandLineProgramTest, LongestArgumentIsNamedWhole) {
    const std::string argument(131071, '\x9b');
    const ProgramRun run =
        runProgram(program, "", std::chrono::seconds(10), {.arguments = {argument}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 2);
    std::string shown;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        shown += "\\233";
    }
    EXPECT_EQ(run.errors, "table-service: unrecognized argument '" + shown +
                              "'\nTry 'table-service --help'.\n");
}

// Standard error left non-blocking by another program is waited on like
// standard output: the longest argument is named whole through a pipe read
// slowly, four times as long as the pipe holds, and the pipe's mode is left
// as it was found (read back here by the shell's next command, which shares it).
TEST(NonBlockingErrorsTest, LongestArgumentIsNamedWholeThroughASlowPipe) {
    const std::string argument(131071, '\x9b');
    const ProgramRun run = runProgram(
        "/bin/sh", "", std::chrono::seconds(60),
        {.arguments = {"-c",
                       R"("$0" "$1"; s=$?; sed -n 's/^flags:[[:space:]]*//p' /proc/self/fdinfo/2;)"
                       R"( exit $s)",
                       program, argument},
         .nonBlocking = true,
         .errorsReadSlowly = true});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 2);
    std::string shown;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        shown += "\\233";
    }
    EXPECT_TRUE(run.errors == "table-service: unrecognized argument '" + shown +
                                  "'\nTry 'table-service --help'.\n")
        << run.errors.size() << " bytes of errors";
    if (run.output.empty()) {
        GTEST_SKIP() << "this system shows no descriptor's flags in /proc/self/fdinfo";
    }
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
    EXPECT_EQ(run.errors.substr(filler),
              "table-service: cannot read standard input: Is a directory\n");
}

// A bad argument is shown in the character set of the locale that the
// environment names, whichever of its variables names it.
struct LocaleSetting {
    const char* label;
    std::vector<std::string> variables;
    bool shownAsUtf8;
};

void PrintTo(const LocaleSetting& row, std::ostream* os) {
    *os << row.label;
}

class ErrorLocaleTest : public testing::TestWithParam<LocaleSetting> {};

TEST_P(ErrorLocaleTest, ShowsTheArgumentInItsCharacterSet) {
    // U+00E9, then U+011B, whose second byte is ISO 8859's CSI, then a byte
    // that is no UTF-8.
    const std::string argument =
        "caf\xc3\xa9\xc4\x9b"
        "2J\xff";
    std::vector<std::string> arguments{"-u", "LC_ALL", "-u", "LC_CTYPE", "-u", "LANG"};
    arguments.insert(arguments.end(), GetParam().variables.begin(), GetParam().variables.end());
    arguments.insert(arguments.end(), {program, argument});
    const ProgramRun run =
        runProgram("/usr/bin/env", "", std::chrono::seconds(10), {.arguments = arguments});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 2);
    const std::string shown = GetParam().shownAsUtf8 ? "caf\xc3\xa9\xc4\x9b"
                                                       "2J\\377"
                                                     : R"(caf\303\251\304\2332J\377)";
    EXPECT_EQ(run.errors, "table-service: unrecognized argument '" + shown +
                              "'\nTry 'table-service --help'.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ErrorLocaleTest,
    testing::Values(LocaleSetting{"usUtf8", {"LANG=en_US.UTF-8"}, true},
                    LocaleSetting{"cUtf8", {"LC_ALL=C.utf8"}, true},
                    LocaleSetting{"c", {"LANG=C"}, false},
                    LocaleSetting{"posix", {"LC_ALL=POSIX"}, false},
                    LocaleSetting{"none", {}, false},
                    LocaleSetting{"latin1", {"LANG=en_US.ISO-8859-1"}, false},
                    LocaleSetting{"lcAllOverLang", {"LC_ALL=C", "LANG=en_US.UTF-8"}, false},
                    LocaleSetting{"langUnderLcAll", {"LANG=C", "LC_ALL=en_US.UTF-8"}, true},
                    LocaleSetting{"lcCtypeOverLang", {"LC_CTYPE=C.UTF-8", "LANG=C"}, true},
                    LocaleSetting{"lcAllOverLcCtype", {"LC_ALL=C", "LC_CTYPE=C.UTF-8"}, false},
                    LocaleSetting{"emptyLcAllPassedOver", {"LC_ALL=", "LANG=C.UTF-8"}, true}),
    [](const testing::TestParamInfo<LocaleSetting>& row) { return row.param.label; });

constexpr bool addressSanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}

// Under any limit of its address space the program either completes, fails
// to start at all, or writes what it holds and says that memory ran out:
// never an abort, never a crash. Long names make it allocate during the
// session. Just above the least limit it starts under, each page counts (the
// stack's growth, the first allocations), so limits are tried there page by
// page, and more sparsely beyond.
class MemoryLimitTest : public testing::Test {
  protected:
    // Runs the session under the limit; its outcome must be one of the three.
    void expectAllowed(std::size_t limit) {
        SCOPED_TRACE("address space limit " + std::to_string(limit));
        const ProgramRun run = runProgram(program, input, std::chrono::seconds(20),
                                          {.arguments = {}, .addressSpaceLimit = limit});
        ASSERT_TRUE(run.finished);
        if (run.exitStatus == 127) {
            EXPECT_EQ(run.output, "") << "it failed after it started";
        } else if (run.exitStatus == 1) {
            ++exhausted;
            EXPECT_EQ(run.errors, "table-service: memory exhausted\n");
            EXPECT_TRUE(expected.starts_with(run.output)) << "output altered";
        } else {
            ASSERT_EQ(run.exitStatus, 0) << "neither finished nor failed cleanly: " << run.errors;
            ++completed;
            EXPECT_TRUE(run.output == expected) << "output differs";
        }
    }

    // The least limit, in pages, under which the program gets past its loader.
    static bool startsUnder(std::size_t limit) {
        return runProgram(program, "", std::chrono::seconds(20),
                          {.arguments = {}, .addressSpaceLimit = limit})
                   .exitStatus != 127;
    }

    static constexpr std::size_t tooLittle = 1U << 20U;

    static std::size_t leastStartingLimit() {
        std::size_t fails = tooLittle;
        std::size_t starts = 256U << 20U;
        while (starts - fails > page) {
            const std::size_t middle = (fails + starts) / 2 / page * page;
            (startsUnder(middle) ? starts : fails) = middle;
        }
        return starts;
    }

    static constexpr std::size_t page = 4096;
    const std::string first = std::string(60000, 'a');
    const std::string second = std::string(60000, 'b');
    const std::string input = first + " " + second + " 6 5 1 2 6 7";
    const std::string expected =
        session({initialDetails, tipLine(first, "0") + tipLine(second, "0"), seatPrompt,
                 details("6", "5", initialBill)}) +
        charge;
    int completed = 0;
    int exhausted = 0;
};

TEST_F(MemoryLimitTest, RunsOutOfMemoryOnlyWithItsMessage) {
    if (addressSanitized()) {
        GTEST_SKIP() << "AddressSanitizer needs more address space than any limit tried";
    }
    if (startsUnder(tooLittle)) {
        GTEST_SKIP() << "this system does not enforce a limit on address space (RLIMIT_AS)";
    }
    const std::size_t least = leastStartingLimit();
    for (std::size_t limit = least - 16 * page; limit < least + (2U << 20U); limit += page) {
        expectAllowed(limit);
    }
    for (std::size_t limit = least + (2U << 20U); limit < least + (32U << 20U);
         limit += 64 * page) {
        expectAllowed(limit);
    }
    EXPECT_GT(exhausted, 0) << "no limit tried made the session run out of memory";
    EXPECT_GT(completed, 0) << "no limit tried let the session complete";
}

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
    EXPECT_EQ(run.errors, "table-service: cannot write to standard output: Broken pipe\n");
}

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

void PrintTo(const HugeWord& row, std::ostream* os) {
    *os << row.label;
}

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
    [](const testing::TestParamInfo<HugeWord>& row) { return row.param.label; });

}  // namespace
