// The writer of a line's pieces into the output block, at the block's end
// and against misuse.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "console/OutputBuffer.hpp"
#include "console/TextWriter.hpp"

namespace {

// An output buffer whose writes go to a string.
struct CapturedOutput {
    std::string written;
    OutputBuffer buffer{[this](std::string_view bytes) {
                            written += bytes;
                            return Transfer{bytes.size(), 0};
                        },
                        LineEnds::newline};
};

// The longest count and a long amount, written with the block filled up to
// each of the bytes before its end: each must arrive whole, however little
// room the block has left for it.
TEST(TextWriterTest, LongNumbersAtTheEndOfAFullBlockArriveWhole) {
    constexpr std::int64_t longestCount = std::numeric_limits<std::int64_t>::min();
    const std::string line = "a-9223372036854775808 -1.23457e-300\n";
    for (std::size_t left = 0; left <= 2 * longestNumberText; ++left) {
        SCOPED_TRACE("bytes left in the block: " + std::to_string(left));
        CapturedOutput output;
        const std::string filler(OutputBuffer::capacity - left, 'x');
        output.buffer.append(filler);
        TextWriter(output.buffer)
            .text("a")
            .count(longestCount)
            .text(" ")
            .money(-1.23457e-300)
            .text("\n");
        ASSERT_TRUE(output.buffer.writeHeld());
        EXPECT_TRUE(output.written == filler + line) << "output differs";
    }
}

// While a writer holds the block's room, an append would lie where the
// writer writes: debug builds stop on it.
TEST(TextWriterDeathTest, AppendWhileAWriterHoldsTheRoomStops) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is made in debug builds";
#else
    EXPECT_DEATH(
        {
            CapturedOutput output;
            const TextWriter writer(output.buffer);
            output.buffer.append(std::string(OutputBuffer::capacity, 'x'));
        },
        "nothing is appended while a writer holds the room");
    EXPECT_DEATH(
        {
            CapturedOutput output;
            const TextWriter writer(output.buffer);
            const TextWriter another(output.buffer);
        },
        "one writer at a time");
#endif
}

}  // namespace
