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
#include "Transcript.hpp"
#include "app/ExitStatus.hpp"
#include "app/TableService.hpp"
#include "console/Console.hpp"
#include "console/InputBuffer.hpp"
#include "console/SystemCalls.hpp"

namespace {

// Both ends of a pipe or a socket pair, closed when it goes out of scope.
class DescriptorPair {
  public:
    enum class Kind { pipe, socketPair };
    explicit DescriptorPair(Kind kind) {
        const int made = kind == Kind::pipe ? pipe(ends.data())
                                            : socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data());
        if (made != 0) {
            ends = {-1, -1};
        }
    }
    DescriptorPair(const DescriptorPair&) = delete;
    DescriptorPair& operator=(const DescriptorPair&) = delete;
    DescriptorPair(DescriptorPair&&) = delete;
    DescriptorPair& operator=(DescriptorPair&&) = delete;
    ~DescriptorPair() {
        closeEnd(0);
        closeEnd(1);
    }

    [[nodiscard]] bool made() const { return ends[0] >= 0; }
    [[nodiscard]] int readEnd() const { return ends[0]; }
    [[nodiscard]] int writeEnd() const { return ends[1]; }
    void closeWriteEnd() { closeEnd(1); }
    void closeReadEnd() { closeEnd(0); }

  private:
    void closeEnd(std::size_t which) {
        if (ends.at(which) >= 0) {
            close(ends.at(which));
            ends.at(which) = -1;
        }
    }

    std::array<int, 2> ends{-1, -1};
};

bool makeNonBlocking(int descriptor) {
    const int flags = fcntl(descriptor, F_GETFL);
    return flags >= 0 && fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Takes everything a non-blocking pipe holds now.
std::size_t drainNow(int descriptor) {
    std::size_t total = 0;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = read(descriptor, buffer.data(), buffer.size());
        if (got <= 0) {
            return total;
        }
        total += static_cast<std::size_t>(got);
    }
}

// A temporary file holding the given bytes, read from its start, removed when
// it goes out of scope.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& content) {
        std::string pattern = testing::TempDir() + "table-service-XXXXXX";
        descriptor = mkstemp(pattern.data());
        if (descriptor < 0) {
            return;
        }
        path = pattern;
        std::string_view rest = content;
        while (!rest.empty()) {
            const ssize_t written = write(descriptor, rest.data(), rest.size());
            if (written <= 0) {
                return;
            }
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        ready = lseek(descriptor, 0, SEEK_SET) == 0;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile(TemporaryFile&&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile() {
        if (descriptor >= 0) {
            close(descriptor);
            unlink(path.c_str());
        }
    }

    [[nodiscard]] bool isReady() const { return ready; }
    [[nodiscard]] int get() const { return descriptor; }
    [[nodiscard]] off_t offset() const { return lseek(descriptor, 0, SEEK_CUR); }
    // All it holds, whatever the offset.
    [[nodiscard]] std::string content() const {
        std::string all;
        std::array<char, 4096> buffer{};
        ssize_t got = 0;
        while ((got = pread(descriptor, buffer.data(), buffer.size(),
                            static_cast<off_t>(all.size()))) > 0) {
            all.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return all;
    }

  private:
    int descriptor = -1;
    std::string path;
    bool ready = false;
};

TEST(WriteSomeTest, ShortWriteGivesTheCountItTook) {
    DescriptorPair pipe(DescriptorPair::Kind::pipe);
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(makeNonBlocking(pipe.readEnd()) && makeNonBlocking(pipe.writeEnd()));
    const std::string bytes(std::size_t{4} << 20U, 'x');  // more than any pipe holds
    const IoResult written = writeSome(pipe.writeEnd(), bytes);
    EXPECT_EQ(written.error, 0);
    EXPECT_GT(written.count, 0U);
    EXPECT_LT(written.count, bytes.size());
    EXPECT_EQ(drainNow(pipe.readEnd()), written.count);
}

// The end of input says nothing of an errno left over from an earlier call.
class EndOfInputTest : public testing::TestWithParam<DescriptorPair::Kind> {};

TEST_P(EndOfInputTest, IsNoBytesAndNoError) {
    DescriptorPair pair(GetParam());
    ASSERT_TRUE(pair.made());
    pair.closeWriteEnd();
    std::array<char, 16> into{};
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

// A descriptor another program left non-blocking is waited on, not given up:
// the other side is served a little later by a thread of the test.
TEST(NonBlockingTest, ReadWaitsForInput) {
    DescriptorPair pipe(DescriptorPair::Kind::pipe);
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(makeNonBlocking(pipe.readEnd()) && makeNonBlocking(pipe.writeEnd()));
    std::thread writer([&pipe] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        static_cast<void>(write(pipe.writeEnd(), "Ann", 3));
    });
    std::array<char, 16> into{};
    const IoResult got = readSome(pipe.readEnd(), into);
    writer.join();
    EXPECT_EQ(got.error, 0);
    EXPECT_EQ(std::string(into.data(), got.count), "Ann");
}

// A writer that goes while the read waits leaves the input ended, not a
// descriptor gone: a hang-up is the wait's readiness like any other.
TEST(NonBlockingTest, WriterGoingWhileTheReadWaitsEndsTheInput) {
    DescriptorPair pipe(DescriptorPair::Kind::pipe);
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(makeNonBlocking(pipe.readEnd()));
    std::thread writer([&pipe] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pipe.closeWriteEnd();
    });
    std::array<char, 16> into{};
    const IoResult got = readSome(pipe.readEnd(), into);
    writer.join();
    EXPECT_EQ(got.error, 0);
    EXPECT_EQ(got.count, 0U);
}

// A non-blocking pipe that another program left full: a write must wait.
class FullPipeTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pipe.made());
        ASSERT_TRUE(makeNonBlocking(pipe.readEnd()) && makeNonBlocking(pipe.writeEnd()));
        const std::string filler(65536, 'f');
        while (write(pipe.writeEnd(), filler.data(), filler.size()) > 0) {
        }
        ASSERT_EQ(errno, EAGAIN) << "the pipe is full";
    }

    DescriptorPair pipe{DescriptorPair::Kind::pipe};
};

TEST_F(FullPipeTest, WriteWaitsForRoom) {
    std::size_t drained = 0;
    std::thread reader([this, &drained] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        drained = drainNow(pipe.readEnd());
    });
    const IoResult written = writeSome(pipe.writeEnd(), "Bob");
    reader.join();
    EXPECT_EQ(written.error, 0);
    EXPECT_EQ(written.count, 3U);
    EXPECT_GT(drained, 0U);
}

// A reader that goes while the write waits for room leaves a broken pipe,
// the write's own failure, not the wait's.
TEST_F(FullPipeTest, ReaderGoingLeavesABrokenPipe) {
    const auto earlierSignal = std::signal(SIGPIPE, SIG_IGN);
    std::thread reader([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pipe.closeReadEnd();
    });
    const IoResult written = writeSome(pipe.writeEnd(), "Bob");
    reader.join();
    static_cast<void>(std::signal(SIGPIPE, earlierSignal));
    EXPECT_EQ(written.error, EPIPE);
}

// After the check, the input file's offset is just past the 7 that asked for
// it, wherever it falls among the blocks read.
struct CheckAt {
    const char* label;
    std::size_t padding;    // blanks between the names and the 7
    std::size_t following;  // bytes of later lines after the 7's line
};

void PrintTo(const CheckAt& row, std::ostream* os) {
    *os << row.label;
}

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
    [](const testing::TestParamInfo<CheckAt>& row) { return row.param.label; });

}  // namespace
