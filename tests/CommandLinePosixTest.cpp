// The command line as the built program meets it: arguments as the system
// passes them, named in the character set the environment's locale gives.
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

// Control bytes in an argument reach the terminal as escapes.
TEST(CommandLineProgramTest, ArgumentIsNamedWithoutItsControlBytes) {
    const ProgramRun run =
        runProgram(program, "", std::chrono::seconds(10), {.arguments = {"\x1b[2J\r"}});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, extraOperand(R"(\e[2J\r)"));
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
    EXPECT_EQ(run.errors, extraOperand(shown));
}

// A bad argument is shown in the character set of the locale that the
// environment names, whichever of its variables names it.
struct LocaleSetting {
    const char* label;
    std::vector<std::string> variables;
    bool shownAsUtf8;
};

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
    EXPECT_EQ(run.errors, extraOperand(shown));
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
    labelOf);

}  // namespace
