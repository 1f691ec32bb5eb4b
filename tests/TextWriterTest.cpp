// The writer of a line's pieces into the output block, at the block's end
// and against misuse.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "FakeConsole.hpp"
#include "SameText.hpp"
#include "console/Console.hpp"
#include "console/OutputBuffer.hpp"
#include "console/TextWriter.hpp"

namespace {

// The longest count and a long amount, written with the block filled up to
// each of the bytes before its end: each must arrive whole, however little
// space the block has left for it.
TEST(TextWriterTest, LongNumbersAtTheEndOfAFullBlockArriveWhole) {
    constexpr std::int64_t longestCount = std::numeric_limits<std::int64_t>::min();
    const std::string line = "a-9223372036854775808 -1.23457e-300\n";
    for (std::size_t left = 0; left <= 2 * longestNumberText; ++left) {
        SCOPED_TRACE("bytes left in the block: " + std::to_string(left));
        FakeSystem system;
        Console console = consoleOver(system);
        OutputBuffer& buffer = console.output();
        const std::string filler(OutputBuffer::capacity - left, 'x');
        buffer.append(filler);
        TextWriter(buffer)
            .text("a")
            .count(longestCount)
            .text(" ")
            .general(-1.23457e-300)
            .text("\n");
        ASSERT_TRUE(buffer.flush());
        EXPECT_TRUE(sameText(system.written, filler + line));
    }
}

// While a writer holds the block's free space, an append would lie where the
// writer writes: debug builds stop on it. Other builds make no such check,
// so they have no test of it either.
#ifndef NDEBUG
class TextWriterDeathTest : public testing::Test {
  protected:
    FakeSystem system;
    Console console = consoleOver(system);
    OutputBuffer& buffer = console.output();
};

TEST_F(TextWriterDeathTest, AppendWhileAWriterHoldsTheSpaceStops) {
    EXPECT_DEATH(
        {
            const TextWriter writer(buffer);
            buffer.append(std::string(OutputBuffer::capacity, 'x'));
        },
        "nothing is appended while a writer holds the block's free space");
    EXPECT_DEATH(
        {
            const TextWriter writer(buffer);
            const TextWriter another(buffer);
        },
        "one writer at a time");
}

// A flush would write the bytes a writer is still putting down; a commit
// with no reservation before it would make a stale one the pending bytes.
TEST_F(TextWriterDeathTest, FlushOrCommitOutsideAReservationStops) {
    EXPECT_DEATH(
        {
            const TextWriter writer(buffer);
            static_cast<void>(buffer.flush());
        },
        "nothing is written while a writer holds the block's free space");
    EXPECT_DEATH(
        {
            const OutputBuffer::Space space = buffer.reserve();
            buffer.commit(space);
            buffer.commit(space);
        },
        R"(commit\(\) follows reserve\(\))");
}
#endif

}  // namespace
