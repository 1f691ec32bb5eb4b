// What follows the check is left to whoever reads the input next: handed
// back from the blank right after the check's word, however the reads fell.
// (The file offset it leaves is tested on real files, POSIX only, in
// InputOffsetPosixTest.cpp.)
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "FakeConsole.hpp"
#include "InProcessRun.hpp"
#include "LabelledRows.hpp"
#include "Transcript.hpp"
#include "app/ExitStatus.hpp"
#include "console/Console.hpp"
#include "console/InputBuffer.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

using namespace transcript;

// What follows the check's word is given back to the input unused, from the
// blank right after it, however the reads fell.
struct AfterTheCheck {
    const char* label;
    std::size_t bytesPerRead;
    std::string rest;  // the input after "Ann Bob 7"
    std::size_t unreadBytes;
};

class AfterTheCheckTest : public testing::TestWithParam<AfterTheCheck> {};

TEST_P(AfterTheCheckTest, IsHandedBackFromTheBlankAfterIt) {
    FakeSystem system;
    system.input = "Ann Bob 7" + GetParam().rest;
    system.bytesPerRead = GetParam().bytesPerRead;
    const InProcessRun run = runInProcess(system, always(1));
    EXPECT_EQ(run.status, exitStatus::success);
    EXPECT_EQ(run.output, session({}) + charge);
    EXPECT_EQ(run.system.unreadBytes, GetParam().unreadBytes);
    EXPECT_EQ(run.system.consumed - run.system.unreadBytes, 9U) << "through the 7";
}

INSTANTIATE_TEST_SUITE_P(
    Reads, AfterTheCheckTest,
    testing::Values(AfterTheCheck{"sameBlock", FakeSystem::unlimited, "\n6 more\n", 8},
                    AfterTheCheck{"checkEndsTheBlock", 9, "\n6 more\n", 8},
                    AfterTheCheck{"checkEndsTheBlockThenAFullOne", 9, "\n6 and more\n", 9},
                    AfterTheCheck{"byteReads", 1, "\n6 more\n", 1},
                    AfterTheCheck{"inputEndsAfterIt", FakeSystem::unlimited, "", 0}),
    labelOf);

TEST(UnreadRestTest, HandsBackTheUnusedBytesAndEndsTheInput) {
    FakeSystem system;
    system.input = "Ann Bob 7 more";
    Console console = consoleOver(system);
    InputBuffer& input = console.input();
    ASSERT_EQ(input.refill(), InputBuffer::Refill::more);
    input.consume(9);
    input.unreadRest();
    EXPECT_EQ(system.unreadBytes, 5U);
    EXPECT_EQ(input.unread(), "");
    EXPECT_EQ(input.refill(), InputBuffer::Refill::end);
    EXPECT_EQ(system.calls, (std::vector<std::string>{"read 14", "unread 5"}));
}

}  // namespace
