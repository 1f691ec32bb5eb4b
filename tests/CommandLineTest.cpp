// The arguments that answer without a session.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "InProcessRun.hpp"
#include "Transcript.hpp"
#include "app/ExitStatus.hpp"
#include "app/Version.hpp"

namespace {

// Written out again rather than taken from the program, so that a changed
// word is caught.
const std::string usage =
    "Usage: table-service [--help | --version]\n"
    "\n"
    "Simulates one restaurant table served by two waiters. Reads the two\n"
    "waiters' names, then numbered requests and their answers, from standard\n"
    "input, one word each, and writes the dialogue to standard output. A word\n"
    "may be at most 65536 bytes long.\n"
    "\n"
    "Exit status:\n"
    "  0  the check was requested (or --help, --version answered)\n"
    "  1  the input ended, failed or held a name too long, before the check\n"
    "  2  the command line was not understood\n"
    "  3  standard output could not be written\n";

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
        Arguments{"unknown",
                  {"-h"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: unrecognized argument '-h'\n" + tryHelp},
        Arguments{"empty",
                  {""},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: unrecognized argument ''\n" + tryHelp},
        Arguments{"unknownBeforeHelp",
                  {"--verbose", "--help"},
                  exitStatus::badCommandLine,
                  "",
                  "table-service: unrecognized argument '--verbose'\n" + tryHelp}),
    [](const testing::TestParamInfo<Arguments>& row) { return row.param.label; });

}  // namespace
