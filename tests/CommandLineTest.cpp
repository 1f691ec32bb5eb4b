// The arguments that answer without a session.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/ExitStatus.hpp"

namespace {

struct Arguments {
    const char* label;
    std::vector<const char*> arguments;
    std::optional<int> status;  // nothing: the session runs
    std::string outputStart;
    std::string errors;
};

void PrintTo(const Arguments& row, std::ostream* os) {
    *os << row.label;
}

class CommandLineTest : public testing::TestWithParam<Arguments> {};

TEST_P(CommandLineTest, AnswersWithItsStatus) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(answerArguments(GetParam().arguments, out, err), GetParam().status);
    EXPECT_TRUE(out.str().starts_with(GetParam().outputStart)) << out.str();
    EXPECT_EQ(out.str().empty(), GetParam().outputStart.empty());
    EXPECT_EQ(err.str(), GetParam().errors);
}

const std::string tryHelp = "Try 'table-service --help'.\n";

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(Arguments{"none", {}, std::nullopt, "", ""},
                    Arguments{"help",
                              {"--help"},
                              exitStatus::checkRequested,
                              "Usage: table-service [--help | --version]\n",
                              ""},
                    Arguments{"version",
                              {"--version"},
                              exitStatus::checkRequested,
                              "table-service " TABLE_SERVICE_VERSION "\n",
                              ""},
                    Arguments{"firstDecides",
                              {"--version", "--help"},
                              exitStatus::checkRequested,
                              "table-service " TABLE_SERVICE_VERSION "\n",
                              ""},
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

TEST(CommandLineTest, HelpGivesEveryExitStatus) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(answerArguments(std::vector<const char*>{"--help"}, out, err), 0);
    for (const char* status : {"\n  0  ", "\n  1  ", "\n  2  ", "\n  3  "}) {
        EXPECT_NE(out.str().find(status), std::string::npos) << status;
    }
}

TEST(CommandLineTest, HelpThatCannotBeWrittenIsReported) {
    std::ostringstream out;
    std::ostringstream err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(answerArguments(std::vector<const char*>{"--help"}, out, err),
              exitStatus::outputFailed);
    EXPECT_EQ(err.str(), "table-service: cannot write to standard output: write error\n");
}

}  // namespace
