// Memory running out while the program is at work.
#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <span>
#include <string_view>

#include "app/MemoryExhaustion.hpp"
#include "console/Console.hpp"
#include "console/SystemCalls.hpp"

namespace {

// The console's output goes to standard error here, so that the death test
// sees it in order with the message. The handler is called as a failed
// allocation calls it.
TEST(MemoryExhaustionTest, WritesWhatTheOutputHoldsThenTheMessage) {
    EXPECT_EXIT(
        {
            const WriteCall errors = [](std::string_view bytes) {
                return writeSome(standardErrorDescriptor, bytes);
            };
            Console console([](std::span<char>) { return Transfer{}; }, errors, [](std::size_t) {},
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
        const WriteCall takesAll = [](std::string_view bytes) {
            return Transfer{bytes.size(), 0};
        };
        Console console([](std::span<char>) { return Transfer{}; }, takesAll, [](std::size_t) {},
                        LineEnds::newline);
        const MemoryExhaustionExit onMemoryExhausted(console, takesAll);
        EXPECT_NE(std::get_new_handler(), static_cast<std::new_handler>(earlier));
    }
    EXPECT_EQ(std::get_new_handler(), static_cast<std::new_handler>(earlier));
    std::set_new_handler(before);
}

}  // namespace
