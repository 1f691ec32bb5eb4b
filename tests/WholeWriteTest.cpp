// A whole text written through one write call, as the output's blocks and
// the diagnostics are: on after interruptions and short writes, and stopped
// by the first failure, whose reason is given back as the call gave it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/WholeWrite.hpp"

namespace {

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

}  // namespace
