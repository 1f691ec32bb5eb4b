// The input's file offset after the check: just past the word that asked
// for it, so that the next reader of the file gets what follows (POSIX only:
// Windows' text-mode input hands nothing back).
#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "FakeErrors.hpp"
#include "LabelledRows.hpp"
#include "PosixDescriptors.hpp"
#include "RunProgram.hpp"
#include "ShellRun.hpp"
#include "Transcript.hpp"
#include "app/ExitStatus.hpp"
#include "app/TableService.hpp"
#include "console/Console.hpp"
#include "console/InputBuffer.hpp"
#include "console/SystemCalls.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

// After the check, the input file's offset is just past the 7 that asked for
// it, wherever it falls among the blocks read.
struct CheckAt {
    const char* label;
    std::size_t padding;    // blanks between the names and the 7
    std::size_t following;  // bytes of later lines after the 7's line
};

class InputOffsetTest : public testing::TestWithParam<CheckAt> {};

TEST_P(InputOffsetTest, IsLeftJustPastTheCheck) {
    const std::string throughTheCheck = "Ann Bob" + std::string(GetParam().padding, ' ') + "7";
    const TemporaryFile input(throughTheCheck + "\n6 more for the next reader\n" +
                              std::string(GetParam().following, '6'));
    ASSERT_TRUE(input.isReady());
    const TemporaryFile output("");
    ASSERT_TRUE(output.isReady());
    const int inputDescriptor = input.get();
    const int outputDescriptor = output.get();
    Console console(
        [inputDescriptor](std::span<char> into) { return readSome(inputDescriptor, into); },
        [outputDescriptor](std::string_view bytes) { return writeSome(outputDescriptor, bytes); },
        [inputDescriptor](std::size_t count) { unread(inputDescriptor, count); },
        LineEnds::newline);
    std::string errors;
    EXPECT_EQ(runTableService({}, console, errorsInto(errors), [] { return 0; }),
              exitStatus::success);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(output.content(), transcript::session({}) + transcript::charge);
    EXPECT_EQ(input.offset(), static_cast<off_t>(throughTheCheck.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, InputOffsetTest,
    testing::Values(CheckAt{"inTheFirstBlock", 1, 0},
                    CheckAt{"lastByteOfTheFirstBlock", InputBuffer::capacity - 8, 0},
                    CheckAt{"firstByteOfTheSecondBlock", InputBuffer::capacity - 7, 0},
                    CheckAt{"beyondTheFirstBlock", InputBuffer::capacity + 5000, 0},
                    // Blocks the program never reads follow: the offset is
                    // moved back from where the reading stopped, not from the end.
                    CheckAt{"fileGoesOnPastTheBlock", 1, 3 * InputBuffer::capacity}),
    labelOf);

// What follows the check in a file is left to the next reader of it, down to
// a last byte.
struct FileAfterTheCheck {
    const char* label;
    const char* printed;  // printf's format for the file
    std::string following;
};

class NextReaderTest : public testing::TestWithParam<FileAfterTheCheck> {};

TEST_P(NextReaderTest, GetsWhatFollowsTheCheckInAFile) {
    const ProgramRun run =
        runInShell(std::string(R"(f=$(mktemp) && printf ')") + GetParam().printed +
                   R"(' >"$f" && { "$0" >/dev/null; cat; } <"$f"; s=$?;)"
                   R"( rm -f "$f"; exit $s)");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, GetParam().following);
    EXPECT_EQ(run.errors, "");
}

INSTANTIATE_TEST_SUITE_P(Files, NextReaderTest,
                         testing::Values(FileAfterTheCheck{"linesLeft",
                                                           R"(Ann Bob 7\n6 for the next reader\n)",
                                                           "\n6 for the next reader\n"},
                                         FileAfterTheCheck{"oneByteLeft", R"(Ann Bob 7\n)", "\n"},
                                         FileAfterTheCheck{"nothingLeft", "Ann Bob 7", ""}),
                         labelOf);

}  // namespace
