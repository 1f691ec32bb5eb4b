// The console's two blocks held to what they promise their users: their
// size, the free space the output block lends a writer, closed for good once a
// write has failed, and the bytes the input block keeps after the ones read.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "FakeConsole.hpp"
#include "Transcript.hpp"
#include "app/Dialogue.hpp"
#include "console/Console.hpp"
#include "console/OutputBuffer.hpp"
#include "console/WordReader.hpp"

namespace {

TEST(OutputSpaceTest, ReservesWhatIsLeftOfTheBlock) {
    FakeSystem system;
    Console console = consoleOver(system);
    OutputBuffer& buffer = console.output();
    OutputBuffer::Space space = buffer.reserve();
    EXPECT_EQ(space.size, OutputBuffer::capacity);
    buffer.commit(space);
    buffer.append("0123456789");
    space = buffer.reserve();
    EXPECT_EQ(space.size, OutputBuffer::capacity - 10);
    buffer.commit(space);
}

// Every newline must become CR LF, which only the slow path does.
TEST(OutputSpaceTest, ReservesNoneWhereLineEndsAreTranslated) {
    FakeSystem system;
    Console console = consoleOver(system, LineEnds::carriageReturnNewline);
    const OutputBuffer::Space space = console.output().reserve();
    EXPECT_EQ(space.size, 0U);
    console.output().commit(space);
}

// After a failed write nothing more is held, by the fast path either: as
// found by a flush, and by an append that filled the block.
TEST(OutputSpaceTest, ReservesNoneOnceAWriteHasFailed) {
    for (const bool byAppend : {false, true}) {
        SCOPED_TRACE(byAppend ? "failed by an append" : "failed by a flush");
        FakeSystem system;
        system.room = 0;
        Console console = consoleOver(system);
        OutputBuffer& buffer = console.output();
        if (byAppend) {
            buffer.append(std::string(OutputBuffer::capacity + 1, 'x'));
        } else {
            buffer.append("x");
            EXPECT_FALSE(buffer.flush());
        }
        EXPECT_EQ(buffer.failure(), ENOSPC);
        const OutputBuffer::Space space = buffer.reserve();
        EXPECT_EQ(space.size, 0U);
        buffer.commit(space);
        buffer.append("y");
        EXPECT_FALSE(buffer.flush());
        EXPECT_EQ(system.written, "");
    }
}

// The blocks are 64 KiB, as the README and the manual page say: 70,000 bytes
// go out as a full block and the rest, and input is asked for a block at a
// time.
TEST(BlockSizeTest, IsSixtyFourKibibytesEachWay) {
    for (const LineEnds lineEnds : {LineEnds::newline, LineEnds::carriageReturnNewline}) {
        SCOPED_TRACE(lineEnds == LineEnds::newline ? "newlines" : "CR LF");
        FakeSystem system;
        system.input = std::string(70000, 'x');
        Console console = consoleOver(system, lineEnds);
        console.output().append(std::string(70000, 'y'));
        EXPECT_TRUE(console.output().flush());
        EXPECT_EQ(console.input().refill(), InputBuffer::Refill::more);
        EXPECT_EQ(system.calls,
                  (std::vector<std::string>{"write 65536", "write 4464", "read 65536"}));
    }
}

// The blank after the bytes read ends a word's scan, and the byte after it
// ends a scan over blanks; both are written with every block, over whatever
// an earlier block left there.
TEST(InputBlockEndTest, BytesReadAreFollowedByABlankAndANonBlank) {
    FakeSystem system;
    system.input = std::string(100, ' ') + "Ann";
    system.bytesPerRead = 100;
    Console console = consoleOver(system);
    InputBuffer& input = console.input();
    const std::vector<std::string> blocks{std::string(100, ' '), "Ann"};
    for (const std::string& expected : blocks) {
        ASSERT_EQ(input.refill(), InputBuffer::Refill::more);
        EXPECT_EQ(input.unread(), expected);
        EXPECT_TRUE(isBlank(*input.unreadEnd()));
        EXPECT_FALSE(isBlank(input.unreadEnd()[1]));
        input.consumeUpTo(input.unreadEnd());
    }
}

}  // namespace
