// The command line: the arguments that answer without a session, and the
// one that is refused, in-process and through the built program.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "InProcessRun.hpp"
#include "LabelledRows.hpp"
#include "RunProgram.hpp"
#include "Transcript.hpp"
#include "app/About.hpp"
#include "app/ExitStatus.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

// What --version writes: the version, then the copyright line and the
// licence's name (its first line) as LICENSE has them.
std::string versionNotice() {
    std::ifstream licence(std::string(TABLE_SERVICE_SOURCE_DIR) + "/LICENSE");
    std::vector<std::string> lines;
    for (std::string line; std::getline(licence, line);) {
        // getline leaves the carriage return of a CRLF file on the line; dropping it makes "MIT
        // License\r" into "MIT License", so the expected text does not depend on how the file was
        // checked out.
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    }
    std::string copyright;
    // The first line that begins so is taken and later ones are ignored.
    for (const std::string& line : lines) {
        if (line.starts_with("Copyright ")) {
            copyright = line;
            break;
        }
    }
    return "table-service " + std::string(about::version) + "\n" + copyright +
           "\nLicense: " + (lines.empty() ? "" : lines.front()) +
           ", whose full text comes with the program.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Built once; the in-process rows and the test of the built program compare against this same
// text.
const std::string versionLines = versionNotice();

// One command line and all it must produce. The arguments leave out the program's own name, so an
// empty list is a run without any. Output and errors are compared whole, so an empty string means
// that nothing may be written there.
struct Arguments {
    const char* label;
    std::vector<const char*> arguments;
    int status;
    std::string output;
    std::string errors;
};

class CommandLineTest : public testing::TestWithParam<Arguments> {};

TEST_P(CommandLineTest, AnswersWithItsStatus) {
    FakeSystem system;
    // Enough for a whole session, two names and the request that ends it. A row whose argument
    // should answer alone thus fails by its output if a session starts after all.
    system.input = "Ann Bob 7";
    const InProcessRun run = runInProcess(system, always(1), GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.output, GetParam().output);
    EXPECT_EQ(run.errors, GetParam().errors);
}

// The first argument decides: "--version" before "--help" gives the version, "--help" before
// "extra" still gives the usage, and "x" before "--help" is refused by its own name. Only "--"
// passes the decision on, and whatever follows it is an operand, even "--help" or a second "--".
// Options match whole, so "--hel" and "--helpx" are both unrecognized. In these rows success
// leaves the errors empty and a refusal leaves the output empty.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        Arguments{
            "none", {}, exitStatus::success, transcript::session({}) + transcript::charge, ""},
        Arguments{"help", {"--help"}, exitStatus::success, transcript::usage, ""},
        Arguments{"version", {"--version"}, exitStatus::success, versionLines, ""},
        Arguments{"firstDecides", {"--version", "--help"}, exitStatus::success, versionLines, ""},
        Arguments{"shortHelp", {"-h"}, exitStatus::success, transcript::usage, ""},
        Arguments{
            "unknown", {"-x"}, exitStatus::badCommandLine, "", transcript::unrecognized("-x")},
        Arguments{"standardInputsDash",
                  {"-"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::extraOperand("-")},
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
                  transcript::extraOperand("Ann")},
        Arguments{"optionAsOperand",
                  {"--", "--help"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::extraOperand("--help")},
        Arguments{"operandAsTheTerminalShowsIt",
                  {"--", "\x1b[2J"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::extraOperand("\\e[2J")},
        Arguments{"twoEnds",
                  {"--", "--"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::extraOperand("--")},
        Arguments{
            "emptyOperand", {""}, exitStatus::badCommandLine, "", transcript::extraOperand("")},
        Arguments{"helpThenMore", {"--help", "extra"}, exitStatus::success, transcript::usage, ""},
        Arguments{"helpCut",
                  {"--hel"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::unrecognized("--hel")},
        Arguments{"helpExtended",
                  {"--helpx"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::unrecognized("--helpx")},
        Arguments{"helpPrefixOfAnother",
                  {"--hello"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::unrecognized("--hello")},
        Arguments{"versionExtended",
                  {"--versions"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::unrecognized("--versions")},
        // Control bytes are shown as escapes, never handed to the terminal.
        Arguments{"controlBytesOfAnOperand",
                  {"\x1b[2J\a\b\t\n\v\f\r\x01\x7f\x1f"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::extraOperand(R"(\e[2J\a\b\t\n\v\f\r\001\177\037)")},
        Arguments{"printableKeptAsGiven",
                  {"caf\xc3\xa9 \\e ~"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::extraOperand("caf\xc3\xa9 \\e ~")},
        // Any other word is an operand, with "--" before it or not.
        Arguments{"operandWithoutEndOfOptions",
                  {"Ann"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::extraOperand("Ann")},
        Arguments{"operandBeforeHelp",
                  {"x", "--help"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::extraOperand("x")},
        Arguments{"unknownBeforeHelp",
                  {"--verbose", "--help"},
                  exitStatus::badCommandLine,
                  "",
                  transcript::unrecognized("--verbose")}),
    labelOf);

// A diagnostic goes whole through writes that each take a few bytes, or are
// interrupted; one that cannot be written leaves the status as it was.
struct ErrorWrites {
    const char* label;
    // Describes how the error stream behaves; the test runs on a copy, since the parameter is
    // const and the writes are recorded in the object.
    FakeSystem errors;
    std::string written;
};

class ErrorWritesTest : public testing::TestWithParam<ErrorWrites> {};

TEST_P(ErrorWritesTest, LeaveTheStatusAsItWas) {
    FakeSystem system;
    // The input stops after one request, with no 7 to end the session, so the run must report the
    // ended input on the error stream.
    system.input = "Ann Bob 6";
    FakeSystem errors = GetParam().errors;
    Console console = consoleOver(system);
    const ErrorOutput errorOutput = errorsOver(errors);
    EXPECT_EQ(runTableService({}, console, errorOutput, [] { return 0; }),
              exitStatus::inputUnusable);
    EXPECT_EQ(errors.written, GetParam().written);
    // The console has a fake of its own, so trouble on the error stream must not change what the
    // session showed.
    EXPECT_EQ(system.written, transcript::session({transcript::initialDetails}));
}

// The numbers are, in order, the bytes a write may take, how many interruptions occur, and the
// room in all. errorWrites(4, 0, 10) thus takes four bytes at a time until ten are written.
FakeSystem errorWrites(std::size_t bytesPerWrite, int interruptions, std::size_t room,
                       bool takeNothing = false) {
    FakeSystem errors;
    errors.bytesPerWrite = bytesPerWrite;
    errors.interruptions = interruptions;
    errors.room = room;
    errors.writesTakeNothing = takeNothing;
    return errors;
}

// The first two rows lose nothing, as short and interrupted writes are continued. The third keeps
// the ten bytes that fit. In the last, writes take nothing although there is room, so the program
// has to give up rather than repeat them for ever.
INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorWritesTest,
    testing::Values(
        ErrorWrites{"threeBytesAWrite", errorWrites(3, 0, FakeSystem::unlimited),
                    transcript::inputEnded},
        ErrorWrites{"interrupted", errorWrites(5, 2, FakeSystem::unlimited),
                    transcript::inputEnded},
        ErrorWrites{"fullPartWay", errorWrites(4, 0, 10), transcript::inputEnded.substr(0, 10)},
        ErrorWrites{"takingNothing", errorWrites(4, 0, FakeSystem::unlimited, true), ""}),
    labelOf);

// A bad command line keeps its own status when its diagnostic cannot be
// written.
TEST(BadCommandLineErrorTest, FailingToWriteItLeavesTheStatus) {
    FakeSystem system;
    FakeSystem errors;
    // No byte fits, so the very first write of the diagnostic fails.
    errors.room = 0;
    Console console = consoleOver(system);
    const ErrorOutput errorOutput = errorsOver(errors);
    const std::vector<const char*> arguments{"--bogus"};
    EXPECT_EQ(runTableService(arguments, console, errorOutput, [] { return 0; }),
              exitStatus::badCommandLine);
    // The whole list is compared: one failed write and no second attempt.
    EXPECT_EQ(errors.calls, std::vector<std::string>{"write failed"});
}

// Outside UTF-8 an argument's bytes beyond ASCII are all escaped.
TEST(CommandLineCharacterSetTest, ArgumentIsShownInTheTerminalsCharacterSet) {
    FakeSystem system;
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the 2
    // would be read as part of \x9b.
    const std::vector<const char*> arguments{
        "caf\xc3\xa9\xc4\x9b"
        "2J"};
    EXPECT_EQ(runInProcess(system, always(1), arguments, CharacterSet::utf8).errors,
              transcript::extraOperand("caf\xc3\xa9\xc4\x9b"
                                       "2J"));
    // Each byte becomes three octal digits: 0xc3 is \303, 0xa9 is \251, 0xc4 is \304 and 0x9b is
    // \233, while the ASCII letters stay.
    EXPECT_EQ(runInProcess(system, always(1), arguments, CharacterSet::other).errors,
              transcript::extraOperand("caf\\303\\251\\304\\2332J"));
}

TEST(CommandLineOfTheProgramTest, VersionIsTheProjects) {
    const ProgramRun run =
        runProgram(program, "", std::chrono::seconds(10), ProgramOptions{{"--version"}});
    // A run cut off at its limit has no status or complete output worth comparing, so the test
    // ends here.
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, versionLines);
    // versionLines follows whatever LICENSE says, so these two checks hold the wording itself; a
    // change of year or licence there has to be made here too.
    EXPECT_NE(run.output.find("\nCopyright (c) 2026 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nLicense: MIT License,"), std::string::npos) << run.output;
    EXPECT_EQ(run.errors, "");
}

TEST(CommandLineOfTheProgramTest, HelpIsAUsage) {
    const ProgramRun run =
        runProgram(program, "Ann Bob 7", std::chrono::seconds(10), ProgramOptions{{"--help"}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    // Only the first line is spelled out here; the "help" row compares the whole text.
    EXPECT_TRUE(run.output.starts_with("Usage: table-service [-h | --help | --version] [--]\n"));
    EXPECT_EQ(run.errors, "");
}

TEST(CommandLineOfTheProgramTest, UnknownArgumentIsRefusedWithStatusTwo) {
    const ProgramRun run =
        runProgram(program, "Ann Bob 7", std::chrono::seconds(10), ProgramOptions{{"--name=Ann"}});
    ASSERT_TRUE(run.finished);
    // The number is written out, not taken from exitStatus, so it holds the value a calling shell
    // sees.
    EXPECT_EQ(run.exitStatus, 2);
    // The input would have carried a session, so empty output shows that the refusal came before
    // any prompt.
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, transcript::unrecognized("--name=Ann"));
}

}  // namespace
