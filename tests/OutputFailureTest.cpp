// Standard output that fails part way: the loop stops at once, reads no
// more, and says why on standard error.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

#include "FullDevice.hpp"
#include "Transcript.hpp"
#include "app/RequestLoop.hpp"

namespace {

using namespace transcript;

struct Failure {
    const char* label;
    std::string input;
    // Bytes the device takes before it fails; 0 fails the first prompt, before a name is read.
    std::size_t capacity;
    std::string unread;  // the input left when the loop stopped
    // Requests read before the failure, as the loop draws once for each; names draw nothing.
    std::size_t drawsMade;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of Failure.
void PrintTo(const Failure& row, std::ostream* os) {
    *os << row.label;
}

class OutputFailureTest : public testing::TestWithParam<Failure> {};

TEST_P(OutputFailureTest, StopsAtOnceWithStatusThree) {
    const Failure& row = GetParam();
    std::istringstream in(row.input);
    FullAfter device(row.capacity);
    std::ostream out(&device);
    std::ostringstream err;
    std::size_t draws = 0;
    EXPECT_EQ(runRequestLoop(in, out, err,
                             [&draws] {
                                 ++draws;
                                 return 1;
                             }),
              exitStatus::outputFailed);
    EXPECT_EQ(err.str(), "table-service: cannot write to standard output: write error\n");
    // No row lets through a byte past firstScreen other than the charge's, so a prefix of this one
    // text serves them all.
    EXPECT_EQ(device.taken(), (firstScreen + charge).substr(0, row.capacity));
    // tellg gives -1 on a failed stream, and substr would then throw.
    in.clear();
    EXPECT_EQ(in.str().substr(static_cast<std::size_t>(in.tellg())), row.unread);
    EXPECT_EQ(draws, row.drawsMade);
}

// afterAnAnswer has room for the first screen alone: the first 5 is read and drawn for, its tips
// fail at once, and " 5 7" stays unread.
INSTANTIATE_TEST_SUITE_P(
    Points, OutputFailureTest,
    testing::Values(Failure{"firstPrompt", "Ann Bob 7", 0, "Ann Bob 7", 0},
                    Failure{"withinTheMenu", "Ann Bob 7 6", firstNamePrompt.size() + 60, " 7 6", 0},
                    Failure{"afterAnAnswer", "Ann Bob 5 5 7", firstScreen.size(), " 5 7", 1},
                    Failure{"theChargeLine", "Ann Bob 7 6", firstScreen.size() + 5, " 6", 1}),
    [](const testing::TestParamInfo<Failure>& row) { return row.param.label; });

}  // namespace
