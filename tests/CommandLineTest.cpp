// The command line: the arguments that answer without a session, and the
// one that is refused, in-process and through the built program.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "InProcessRun.hpp"
#include "RunProgram.hpp"
#include "Transcript.hpp"
#include "app/ExitStatus.hpp"
#include "app/Version.hpp"

namespace {

// Written out again rather than taken from the program, so that a changed
// word is caught.
const std::string usage =
    "Usage: table-service [-h | --help | --version] [--]\n"
    "\n"
    "Simulates one restaurant table served by two waiters. Reads the two\n"
    "waiters' names, then numbered requests and their answers, from standard\n"
    "input, one word each, and writes the dialogue to standard output. A word\n"
    "may be at most 65536 bytes long.\n"
    "\n"
    "Exit status:\n"
    "  0  the check was requested (or -h, --help, --version answered)\n"
    "  1  the input ended, failed or held a name too long, before the check;\n"
    "     or memory ran out\n"
    "  2  the command line was not understood\n"
    "  3  standard output could not be written\n"
    "\n"
    "The full reference is the manual page: man table-service\n";

const std::string versionLine = "table-service " + std::string(programVersion) + "\n";
const std::string tryHelp = "Try 'table-service --help'.\n";

struct Arguments {
    const char* label;
    std::vector<const char*> arguments;
    int status;
    std::string output;
    std::string errors;
};

void PrintTo(const Arguments& row, std::ostream* os) {
    *os << row.label;
}

class CommandLineTest : public testing::TestWithParam<Arguments> {};

TEST_P(CommandLineTest, AnswersWithItsStatus) {
    FakeSystem system;
    system.input = "Ann Bob 7";
    const InProcessRun run = runInProcess(system, always(1), GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.output, GetParam().output);
    EXPECT_EQ(run.errors, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        Arguments{
            "none", {}, exitStatus::success, transcript::session({}) + transcript::charge, ""},
        Arguments{"help", {"--help"}, exitStatus::success, usage, ""},
        Arguments{"version", {"--version"}, exitStatus::success, versionLine, ""},
        Arguments{"firstDecides", {"--version", "--help"}, exitStatus::success, versionLine, ""},
        Arguments{"shortHelp", {"-h"}, exitStatus::success, usage, ""},
        Arguments{"unknown",
                  {"-x"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: unrecognized argument '-x'\n" + tryHelp},
        Arguments{"standardInputsDash",
                  {"-"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: extra operand '-'\n" + tryHelp},
        // "--" ends the options, as POSIX has it; the program takes no operand.
        Arguments{"endOfOptions",
                  {"--"},
                  exitStatus::success,
                  transcript::session({}) + transcript::charge,
                  ""},
        Arguments{"operand",
                  {"--", "Ann"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: extra operand 'Ann'\n" + tryHelp},
        Arguments{"optionAsOperand",
                  {"--", "--help"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: extra operand '--help'\n" + tryHelp},
        Arguments{"operandAsTheTerminalShowsIt",
                  {"--", "\x1b[2J"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: extra operand '\\e[2J'\n" + tryHelp},
        Arguments{"twoEnds",
                  {"--", "--"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: extra operand '--'\n" + tryHelp},
        Arguments{"emptyOperand",
                  {""},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: extra operand ''\n" + tryHelp},
        Arguments{"helpThenMore", {"--help", "extra"}, exitStatus::success, usage, ""},
        Arguments{"helpCut",
                  {"--hel"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: unrecognized argument '--hel'\n" + tryHelp},
        Arguments{"helpExtended",
                  {"--helpx"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: unrecognized argument '--helpx'\n" + tryHelp},
        Arguments{"helpPrefixOfAnother",
                  {"--hello"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: unrecognized argument '--hello'\n" + tryHelp},
        Arguments{"versionExtended",
                  {"--versions"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: unrecognized argument '--versions'\n" + tryHelp},
        // Control bytes are shown as escapes, never handed to the terminal.
        Arguments{"controlBytesOfAnOperand",
                  {"\x1b[2J\a\b\t\n\v\f\r\x01\x7f\x1f"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: extra operand "
                  "'\\e[2J\\a\\b\\t\\n\\v\\f\\r\\001\\177\\037'\n" +
                      tryHelp},
        Arguments{"printableKeptAsGiven",
                  {"caf\xc3\xa9 \\e ~"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: extra operand 'caf\xc3\xa9 \\e ~'\n" + tryHelp},
        // Any other word is an operand, with "--" before it or not.
        Arguments{"operandWithoutEndOfOptions",
                  {"Ann"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: extra operand 'Ann'\n" + tryHelp},
        Arguments{"operandBeforeHelp",
                  {"x", "--help"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: extra operand 'x'\n" + tryHelp},
        Arguments{"unknownBeforeHelp",
                  {"--verbose", "--help"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: unrecognized argument '--verbose'\n" + tryHelp}),
    [](const testing::TestParamInfo<Arguments>& row) { return row.param.label; });

// A diagnostic goes whole through writes that each take a few bytes, or are
// interrupted; one that cannot be written leaves the status as it was.
struct ErrorWrites {
    const char* label;
    FakeSystem errors;
    std::string written;
};

void PrintTo(const ErrorWrites& row, std::ostream* os) {
    *os << row.label;
}

class ErrorWritesTest : public testing::TestWithParam<ErrorWrites> {};

TEST_P(ErrorWritesTest, LeaveTheStatusAsItWas) {
    FakeSystem system;
    system.input = "Ann Bob 6";
    FakeSystem errors = GetParam().errors;
    Console console = consoleOver(system);
    const ErrorOutput errorOutput = errorsOver(errors);
    EXPECT_EQ(runTableService({}, console, errorOutput, [] { return 0; }),
              exitStatus::inputUnusable);
    EXPECT_EQ(errors.written, GetParam().written);
    EXPECT_EQ(system.written, transcript::session({transcript::initialDetails}));
}

FakeSystem errorWrites(std::size_t bytesPerWrite, int interruptions, std::size_t room,
                       bool takeNothing = false) {
    FakeSystem errors;
    errors.bytesPerWrite = bytesPerWrite;
    errors.interruptions = interruptions;
    errors.room = room;
    errors.writesTakeNothing = takeNothing;
    return errors;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorWritesTest,
    testing::Values(
        ErrorWrites{"threeBytesAWrite", errorWrites(3, 0, FakeSystem::unlimited),
                    transcript::inputEnded},
        ErrorWrites{"interrupted", errorWrites(5, 2, FakeSystem::unlimited),
                    transcript::inputEnded},
        ErrorWrites{"fullPartWay", errorWrites(4, 0, 10), transcript::inputEnded.substr(0, 10)},
        ErrorWrites{"takingNothing", errorWrites(4, 0, FakeSystem::unlimited, true), ""}),
    [](const testing::TestParamInfo<ErrorWrites>& row) { return row.param.label; });

// A bad command line keeps its own status when its diagnostic cannot be
// written.
TEST(BadCommandLineErrorTest, FailingToWriteItLeavesTheStatus) {
    FakeSystem system;
    FakeSystem errors;
    errors.room = 0;
    Console console = consoleOver(system);
    const ErrorOutput errorOutput = errorsOver(errors);
    const std::vector<const char*> arguments{"--bogus"};
    EXPECT_EQ(runTableService(arguments, console, errorOutput, [] { return 0; }),
              exitStatus::badCommandLine);
    EXPECT_EQ(errors.calls, std::vector<std::string>{"write failed"});
}

// Outside UTF-8 an argument's bytes beyond ASCII are all escaped.
TEST(CommandLineCharacterSetTest, ArgumentIsShownInTheTerminalsCharacterSet) {
    FakeSystem system;
    const std::vector<const char*> arguments{
        "caf\xc3\xa9\xc4\x9b"
        "2J"};
    EXPECT_EQ(runInProcess(system, always(1), arguments, CharacterSet::utf8).errors,
              "table-service: extra operand 'caf\xc3\xa9\xc4\x9b"
              "2J'\n" +
                  tryHelp);
    EXPECT_EQ(runInProcess(system, always(1), arguments, CharacterSet::other).errors,
              "table-service: extra operand 'caf\\303\\251\\304\\2332J'\n" + tryHelp);
}

TEST(CommandLineOfTheProgramTest, VersionIsTheProjects) {
    const ProgramRun run =
        runProgram(program, "", std::chrono::seconds(10), ProgramOptions{{"--version"}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, "table-service " + std::string(programVersion) + "\n");
    EXPECT_EQ(run.errors, "");
}

TEST(CommandLineOfTheProgramTest, HelpIsAUsage) {
    const ProgramRun run =
        runProgram(program, "Ann Bob 7", std::chrono::seconds(10), ProgramOptions{{"--help"}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.output.starts_with("Usage: table-service [-h | --help | --version] [--]\n"));
    EXPECT_EQ(run.errors, "");
}

TEST(CommandLineOfTheProgramTest, UnknownArgumentIsRefusedWithStatusTwo) {
    const ProgramRun run =
        runProgram(program, "Ann Bob 7", std::chrono::seconds(10), ProgramOptions{{"--name=Ann"}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors,
              "table-service: unrecognized argument '--name=Ann'\nTry 'table-service --help'.\n");
}

}  // namespace
