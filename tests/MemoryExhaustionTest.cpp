// Memory running out while the program is at work.
#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <ostream>
#include <span>
#include <string_view>

#include "app/MemoryExhaustion.hpp"
#include "console/Console.hpp"
#include "console/SystemCalls.hpp"

namespace {

// Standard error written a byte a call, every other call interrupted.
WriteCall haltingErrors() {
    return [interrupt = false](std::string_view bytes) mutable {
        interrupt = !interrupt;
        return interrupt ? IoResult{0, EINTR}
                         : writeSome(standardErrorDescriptor, bytes.substr(0, 1));
    };
}

// The console's output goes to standard error here, so that the death test
// sees it in order with the message, which is written whole through writes
// of a byte each, every other one interrupted. The handler is called as a
// failed allocation calls it.
TEST(MemoryExhaustionTest, WritesWhatTheOutputHoldsThenTheMessage) {
    EXPECT_EXIT(
        {
            const WriteCall errors = haltingErrors();
            Console console([](std::span<char>) { return IoResult{}; }, errors, [](std::size_t) {},
                            LineEnds::newline);
            const MemoryExhaustionExit onMemoryExhausted(console, errors);
            console.output().append("held line\n");
            std::get_new_handler()();
        },
        testing::ExitedWithCode(1), "^held line\ntable-service: memory exhausted\n$");
}

TEST(MemoryExhaustionTest, PutsBackTheEarlierHandlerWhenItEnds) {
    const auto earlier = [] {};
    const std::new_handler before = std::set_new_handler(earlier);
    {
        const WriteCall takesAll = [](std::string_view bytes) { return IoResult{bytes.size(), 0}; };
        Console console([](std::span<char>) { return IoResult{}; }, takesAll, [](std::size_t) {},
                        LineEnds::newline);
        const MemoryExhaustionExit onMemoryExhausted(console, takesAll);
        EXPECT_NE(std::get_new_handler(), static_cast<std::new_handler>(earlier));
    }
    EXPECT_EQ(std::get_new_handler(), static_cast<std::new_handler>(earlier));
    std::set_new_handler(before);
}

}  // namespace
