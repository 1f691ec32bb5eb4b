// Numbers made into text as the output stream would write them by default.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "console/NumberText.hpp"

namespace {

template <typename Number>
std::string asTheStreamWritesIt(Number value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// What a writer makes of the number, in a place of exactly the room it asks for.
template <typename Number>
std::string asWritten(char* (*write)(char*, Number), Number value) {
    std::array<char, longestNumberText> room{};
    return {room.data(), write(room.data(), value)};
}

class MoneyTextTest : public testing::TestWithParam<double> {};

// Doubles that are hard to print: halfway cases at the sixth digit, the
// switches between fixed and exponent notation, the extremes.
TEST_P(MoneyTextTest, IsWhatTheStreamWrites) {
    EXPECT_EQ(asWritten(writeMoney, GetParam()), asTheStreamWritesIt(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    HardDoubles, MoneyTextTest,
    testing::Values(50.0, 72.5, 1.0 / 3.0, 0.0, -0.0, -10.0, 21474836470.0, -21474836480.0, 0.1,
                    0.15, 0.25, 2.5, 1.0000005, 1.0000015, 1.2345650, 1.2345655, 123456.5, 999999.5,
                    999999.4, 9999995.0, 100000.0, 1000000.0, 1e-5, 1e-4, 0.0001234565, 9.999995e-5,
                    1e15, 1e16, 1e17, 123456789012345678.0, 5e-324, 2.2250738585072014e-308,
                    std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                    std::numeric_limits<double>::denorm_min(),
                    // whole or in cents, written from the cents
                    12.5, 37.5, 0.05, 0.01, 0.5, -0.05, 9999.99, 99999.9, 999999.0, 12345.6,
                    0.07 + 0.1, 57.5 - 0.01, 1234567.0, 12345.67, 999999.99, 0.001, 100.1,
                    1000000.0 - 0.5, 0.29 * 3,
                    // in cents past six digits, rounded; halfway ones are left to the double
                    34473.14, 34473.16, 34473.15, 34473.25, 123456.78, 99999.95, 999999.94,
                    999999.95, -6224.255, 100000.05,
                    // within rounding of cents, as a bill after payments is
                    50.0 - 12.37, 0.1 + 0.2, 70.0 - 0.37 - 0.01, 34473.15 + 1e-9, 999999.5 - 1e-7));

TEST(CountTextTest, IsWhatTheStreamWrites) {
    for (const std::int64_t count :
         {std::int64_t{0}, std::int64_t{7}, std::int64_t{-1}, std::int64_t{2147483647},
          std::int64_t{-2147483648LL}, std::int64_t{2147483648LL},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(asWritten(writeCount, count), asTheStreamWritesIt(count));
    }
}

}  // namespace
