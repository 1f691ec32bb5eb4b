// The console under the whole program, in-process: when output is written,
// and how reads and writes of any size are met.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "EveryRequestSession.hpp"
#include "InProcessRun.hpp"
#include "LabelledRows.hpp"
#include "SameText.hpp"
#include "Transcript.hpp"
#include "app/ExitStatus.hpp"
#include "console/CallSize.hpp"
#include "console/InputBuffer.hpp"
#include "console/OutputBuffer.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

using namespace transcript;

TEST(HeldOutputTest, IsWrittenOnlyBeforeEachWaitAndAtExit) {
    FakeSystem system;
    system.input = "Ann Bob 6 7";
    const InProcessRun run = runInProcess(system, always(1));
    EXPECT_EQ(run.status, exitStatus::success);
    EXPECT_EQ(run.output, session({initialDetails}) + charge);
    const std::string beforeTheEnd = session({initialDetails}).substr(firstNamePrompt.size());
    EXPECT_EQ(run.system.calls,
              (std::vector<std::string>{"write " + std::to_string(firstNamePrompt.size()),
                                        "read 11", "write " + std::to_string(beforeTheEnd.size()),
                                        "read end", "write " + std::to_string(charge.size())}));
}

// However the input arrives and however the writes are cut, the output is the same.
struct Delivery {
    const char* label;
    std::size_t bytesPerRead;
    std::size_t bytesPerWrite;
    int interruptions;
};

class DeliveryTest : public testing::TestWithParam<Delivery> {};

TEST_P(DeliveryTest, GivesTheSameTranscript) {
    FakeSystem system;
    system.bytesPerRead = GetParam().bytesPerRead;
    system.bytesPerWrite = GetParam().bytesPerWrite;
    system.interruptions = GetParam().interruptions;
    const InProcessRun run = runEveryRequest(system);
    EXPECT_EQ(run.status, exitStatus::success);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, everyRequestOutput);
}

constexpr std::size_t whole = FakeSystem::unlimited;

INSTANTIATE_TEST_SUITE_P(Calls, DeliveryTest,
                         testing::Values(Delivery{"allAtOnce", whole, whole, 0},
                                         Delivery{"oneBytePerRead", 1, whole, 0},
                                         Delivery{"threeBytesPerRead", 3, whole, 0},
                                         Delivery{"shortWrites", whole, 7, 0},
                                         Delivery{"oneBytePerWrite", whole, 1, 0},
                                         Delivery{"interruptedCalls", 5, 11, 2}),
                         labelOf);

// Output whose device fills up at some point: the run stops with status 3,
// what was written is the start of the whole output, and nothing more is read.
std::string withCarriageReturns(const std::string& text) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

// A tip line that ends at, or one byte past, the end of the 64 KiB buffer:
// a long first name sets where. The buffer is written whole each time.
struct Boundary {
    const char* label;
    std::ptrdiff_t past;  // bytes of the tip line beyond the buffer
    LineEnds lineEnds;
};

class BufferBoundaryTest : public testing::TestWithParam<Boundary> {};

TEST_P(BufferBoundaryTest, LosesAndRepeatsNothing) {
    const bool crlf = GetParam().lineEnds == LineEnds::carriageReturnNewline;
    const auto sized = [crlf](const std::string& text) {
        return static_cast<std::ptrdiff_t>(crlf ? withCarriageReturns(text).size() : text.size());
    };
    // Held after the first write: the second prompt, the menu, then the tip line.
    const std::ptrdiff_t before =
        sized(firstScreen) - sized(firstNamePrompt) + sized(tipLine("", "0"));
    const auto nameLength = static_cast<std::size_t>(
        static_cast<std::ptrdiff_t>(OutputBuffer::capacity) - before + GetParam().past);
    const std::string name(nameLength, 'n');
    FakeSystem system;
    system.input = name + " Bob 5 7";
    Console console = consoleOver(system, GetParam().lineEnds);
    std::string errors;
    EXPECT_EQ(runTableService({}, console, errorsInto(errors), [] { return 0; }),
              exitStatus::success);
    const std::string expected = session({tipLine(name, "0") + tipLine("Bob", "0")}) + charge;
    EXPECT_TRUE(sameText(system.written, crlf ? withCarriageReturns(expected) : expected));
    ASSERT_GE(system.calls.size(), 3U);
    EXPECT_EQ(system.calls[2], "write " + std::to_string(OutputBuffer::capacity -
                                                         (crlf && GetParam().past == 1 ? 1 : 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BufferBoundaryTest,
    testing::Values(Boundary{"endsAtTheBoundary", 0, LineEnds::newline},
                    Boundary{"straddlesTheBoundary", 1, LineEnds::newline},
                    Boundary{"lineEndPairEndsTheBuffer", 0, LineEnds::carriageReturnNewline},
                    Boundary{"lineEndPairNotSplit", 1, LineEnds::carriageReturnNewline}),
    labelOf);

TEST(LineEndsTest, CarriageReturnsGoBeforeEveryNewline) {
    FakeSystem system;
    system.input = everyRequest;
    system.bytesPerWrite = 3;
    Console console = consoleOver(system, LineEnds::carriageReturnNewline);
    std::string errors;
    EXPECT_EQ(runTableService({}, console, errorsInto(errors), [] { return 1; }),
              exitStatus::success);
    EXPECT_EQ(system.written, withCarriageReturns(everyRequestOutput));
}

// Words that reach across the input's 64 KiB blocks are read whole.
TEST(InputBlockTest, WordAcrossTwoBlocksIsReadWhole) {
    const std::string first = std::string(200, ' ') + "Ann ";
    const std::string name(InputBuffer::capacity - first.size() + 100, 'n');
    const std::string request(InputBuffer::capacity - 50, '0');  // then 6, across the second end
    const InProcessRun run = runLoop(first + name + " " + request + "6 7", always(1));
    EXPECT_EQ(run.status, exitStatus::success);
    EXPECT_TRUE(sameText(run.output, session({initialDetails}) + charge));
    std::vector<std::string> reads;
    std::copy_if(run.system.calls.begin(), run.system.calls.end(), std::back_inserter(reads),
                 [](const std::string& call) { return call.starts_with("read"); });
    EXPECT_EQ(reads.size(), 4U) << "three blocks, then the end";
}

// A name that never ends is stopped at the limit, not read on.
TEST(InputBlockTest, EndlessNameStopsAtTheLimit) {
    const InProcessRun run = runLoop(std::string(8 * InputBuffer::capacity, 'n'), always(1));
    EXPECT_EQ(run.status, exitStatus::inputUnusable);
    EXPECT_EQ(run.errors, nameTooLong);
    EXPECT_EQ(run.system.consumed, 2 * InputBuffer::capacity);
}

// One call moves at most INT_MAX bytes, the most Windows' calls can count: a
// larger block, 3 GiB say, goes in several calls rather than failing.
TEST(CallSizeTest, IsTheSizeUpToTheLargestCall) {
    constexpr auto largest = static_cast<unsigned>(INT_MAX);
    EXPECT_EQ(callSize(0), 0U);
    EXPECT_EQ(callSize(OutputBuffer::capacity), OutputBuffer::capacity);
    EXPECT_EQ(callSize(largest), largest);
    EXPECT_EQ(callSize(std::size_t{largest} + 1), largest);
    EXPECT_EQ(callSize(std::size_t{3} << 30U), largest);
    EXPECT_EQ(callSize(SIZE_MAX), largest);
}

// What a call of the C runtime gives back: a short count as short, for the
// caller to finish; a failure with its errno.
TEST(CallSizeTest, ShortCallIsShortAndAFailureItsReason) {
    const std::string_view bytes = "0123456789";
    std::vector<unsigned> asked;
    const auto movingThree = [&asked](const char* /*data*/, unsigned size) {
        asked.push_back(size);
        return 3;
    };
    const IoResult shortOne = runtimeCall(movingThree, bytes);
    EXPECT_EQ(shortOne.count, 3U);
    EXPECT_EQ(shortOne.error, 0);
    EXPECT_EQ(asked, std::vector<unsigned>{10});
    const auto failing = [](const char* /*data*/, unsigned /*size*/) {
        errno = EPIPE;
        return -1;
    };
    const IoResult failed = runtimeCall(failing, bytes);
    EXPECT_EQ(failed.count, 0U);
    EXPECT_EQ(failed.error, EPIPE);
    // A block larger than a call can count is asked for in part.
    struct HugeBlock {
        [[nodiscard]] static const char* data() { return nullptr; }
        [[nodiscard]] static std::size_t size() { return std::size_t{3} << 30U; }
    };
    asked.clear();
    static_cast<void>(runtimeCall(movingThree, HugeBlock{}));
    EXPECT_EQ(asked, std::vector<unsigned>{static_cast<unsigned>(INT_MAX)});
}

}  // namespace
