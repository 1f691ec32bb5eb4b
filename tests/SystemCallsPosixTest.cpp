// The console's calls into the system, on real descriptors: pipes, a socket
// pair and a temporary file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FakeErrors.hpp"
#include "PosixDescriptors.hpp"
#include "Transcript.hpp"
#include "app/ExitStatus.hpp"
#include "app/TableService.hpp"
#include "console/Console.hpp"
#include "console/InputBuffer.hpp"
#include "console/SystemCalls.hpp"

namespace {

TEST(WriteSomeTest, ShortWriteGivesTheCountItTook) {
    DescriptorPair pipe(DescriptorPair::Kind::pipe);
    ASSERT_TRUE(pipe.made());
    // The test writes and drains on one thread, so neither end may wait: a blocking write of more
    // than the pipe holds would never return, and a blocking drain would hang once the pipe is
    // empty, since the write end is still open.
    ASSERT_TRUE(makeNonBlocking(pipe.readEnd()) && makeNonBlocking(pipe.writeEnd()));
    // 4 << 20 is 4,194,304 bytes.
    const std::string bytes(std::size_t{4} << 20U, 'x');  // more than any pipe holds
    const IoResult written = writeSome(pipe.writeEnd(), bytes);
    EXPECT_EQ(written.error, 0);
    EXPECT_GT(written.count, 0U);
    EXPECT_LT(written.count, bytes.size());
    // The reported count must match the bytes that really reached the pipe, not just lie between
    // the two bounds above.
    EXPECT_EQ(drainNow(pipe.readEnd()), written.count);
}

// The end of input says nothing of an errno left over from an earlier call.
class EndOfInputTest : public testing::TestWithParam<DescriptorPair::Kind> {};

TEST_P(EndOfInputTest, IsNoBytesAndNoError) {
    DescriptorPair pair(GetParam());
    ASSERT_TRUE(pair.made());
    // With no writer left, a read gives 0 at once instead of waiting for data.
    pair.closeWriteEnd();
    std::array<char, 16> into{};
    // A read that returns 0 leaves errno alone, so a result filled from errno without first
    // looking at the return value would show EINTR here.
    errno = EINTR;
    const IoResult got = readSome(pair.readEnd(), into);
    EXPECT_EQ(got.count, 0U);
    EXPECT_EQ(got.error, 0);
}

INSTANTIATE_TEST_SUITE_P(Descriptors, EndOfInputTest,
                         testing::Values(DescriptorPair::Kind::pipe,
                                         DescriptorPair::Kind::socketPair),
                         [](const testing::TestParamInfo<DescriptorPair::Kind>& row) {
                             return row.param == DescriptorPair::Kind::pipe ? "pipe" : "socketPair";
                         });

TEST(ReadSomeTest, FillsAWholeBlock) {
    // The 1000 bytes beyond the block make its size, not the end of the file, the limit on the
    // count.
    const TemporaryFile file(std::string(InputBuffer::capacity + 1000, 'r'));
    ASSERT_TRUE(file.isReady());
    std::vector<char> block(InputBuffer::capacity);
    const IoResult got = readSome(file.get(), block);
    EXPECT_EQ(got.error, 0);
    EXPECT_EQ(got.count, InputBuffer::capacity);
}

TEST(ReadSomeTest, FailureGivesTheSystemsReason) {
    std::array<char, 16> into{};
    const IoResult got = readSome(-1, into);
    EXPECT_EQ(got.count, 0U);
    EXPECT_EQ(got.error, EBADF);
}

}  // namespace
