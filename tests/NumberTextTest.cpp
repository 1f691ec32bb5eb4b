// Numbers made into text as the output stream would write them by default.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "LabelledRows.hpp"
#include "numbers/NumberText.hpp"
#include "numbers/NumberTextDetail.hpp"

namespace {

template <typename Number>
std::string asTheStreamWritesIt(Number value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// What a writer makes of the number, in a place of exactly the space it asks for.
template <typename Number>
std::string asWritten(char* (*write)(char*, Number), Number value) {
    std::array<char, longestNumberText> place{};
    return {place.data(), write(place.data(), value)};
}

class GeneralTextTest : public testing::TestWithParam<double> {};

// Doubles that are hard to print: halfway cases at the sixth digit, the
// switches between fixed and exponent notation, the extremes.
TEST_P(GeneralTextTest, IsWhatTheStreamWrites) {
    EXPECT_EQ(asWritten(writeGeneral, GetParam()), asTheStreamWritesIt(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    HardDoubles, GeneralTextTest,
    testing::Values(
        50.0, 72.5, 1.0 / 3.0, 0.0, -0.0, -10.0, 21474836470.0, -21474836480.0, 0.1, 0.15, 0.25,
        2.5, 1.0000005, 1.0000015, 1.2345650, 1.2345655, 123456.5, 999999.5, 999999.4, 9999995.0,
        100000.0, 1000000.0, 1e-5, 1e-4, 0.0001234565, 9.999995e-5, 1e15, 1e16, 1e17,
        123456789012345678.0, 5e-324, 2.2250738585072014e-308, std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::denorm_min(),
        // whole or in cents, written from the cents
        12.5, 37.5, 0.05, 0.01, 0.5, -0.05, 9999.99, 99999.9, 999999.0, 12345.6, 0.07 + 0.1,
        57.5 - 0.01, 1234567.0, 12345.67, 999999.99, 0.001, 100.1, 1000000.0 - 0.5, 0.29 * 3,
        // in cents past six digits, rounded; halfway ones are left to the double
        34473.14, 34473.16, 34473.15, 34473.25, 123456.78, 99999.95, 999999.94, 999999.95,
        -6224.255, 100000.05,
        // within rounding of cents, as a bill after payments is
        50.0 - 12.37, 0.1 + 0.2, 70.0 - 0.37 - 0.01, 34473.15 + 1e-9, 999999.5 - 1e-7,
        // each notation's edges, from the digits of the double alone
        49.999, 0.000123456, 0.0001, 9.99999e-5, 1e-30, 9.999995e29, 1e30, 1.5e-7,
        -2.7755575615628914e-17, 1234610.0, 99999.95000000001, 0.30000000000000004,
        // halfway past a million, told from the whole part and the fraction
        50000050.0, 50000150.0, 1234565000.0, 1234575000.0, 1000000.5 * 1e10, 50000050.000000007,
        5000005.0 + 1.0 / 1048576, 1234565e12, 9999995e12, 9999995e13,
        // just beyond the fast path's range, either end, and far beyond
        9.99999e-32, 1e-31, 1.5e-31, 1.234565e-35, 9.999995e-31, 1.3e30, 7.77777e33, 9.99999e35,
        1e100, -1.234565e-200, 6.02214076e23));

// Amounts of every size and form a bill can take, seeded so that a failure
// repeats: random doubles across the range written from their double, bills
// in cents (of any number of digits alike) and after payments in cents or
// finer, and amounts a few units in the last place from a halfway point at
// the sixth digit, of any exponent.
TEST(GeneralTextTest, IsWhatTheStreamWritesForManyAmounts) {
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same amounts every run
    std::mt19937_64 random(20261223);
    std::uniform_real_distribution<double> exponent(-300.0, 300.0);
    std::uniform_int_distribution<int> halfwayExponent(-36, 36);
    std::uniform_int_distribution<std::int64_t> cents(0, 100000000000);
    std::uniform_int_distribution<int> places(0, 9);
    std::uniform_int_distribution<int> ulps(-4, 4);
    std::uniform_real_distribution<double> digitsOfCents(0.0, 11.0);
    std::vector<double> amounts;
    for (int each = 0; each < 50000; ++each) {
        amounts.push_back(std::pow(10.0, exponent(random)));
        amounts.push_back(static_cast<double>(cents(random)) / 100.0);
        amounts.push_back(std::floor(std::pow(10.0, digitsOfCents(random))) / 100.0);
        amounts.push_back(500.0 - static_cast<double>(cents(random) % 100000) / 100.0 -
                          static_cast<double>(cents(random) % 1000) /
                              std::pow(10.0, places(random)));
        // The double nearest a halfway point at the sixth digit, of any
        // exponent the fast path takes and a few beyond, then a few units in
        // the last place from it.
        const std::string halfwayDigits = std::to_string(cents(random) % 900000 + 100000) + "5";
        const std::string halfwayText =
            halfwayDigits + "e" + std::to_string(halfwayExponent(random) - 6);
        double near = std::strtod(halfwayText.c_str(), nullptr);
        for (int step = ulps(random); step != 0; step += step > 0 ? -1 : 1) {
            near = std::nextafter(near, step > 0 ? 1e300 : 0.0);
        }
        amounts.push_back(-near);
    }
    int failures = 0;
    for (const double amount : amounts) {
        if (asWritten(writeGeneral, amount) != asTheStreamWritesIt(amount) && ++failures <= 10) {
            ADD_FAILURE() << std::setprecision(17) << amount << " written as "
                          << asWritten(writeGeneral, amount) << ", the stream writes "
                          << asTheStreamWritesIt(amount);
        }
    }
    EXPECT_EQ(failures, 0);
}

// Every six digits a rounded amount can have, as the whole numbers that show
// them all.
TEST(GeneralTextTest, WritesEverySixDigitWholeNumber) {
    int failures = 0;
    for (std::int64_t whole = 100000; whole < 1000000; ++whole) {
        const auto amount = static_cast<double>(whole);
        if (asWritten(writeGeneral, amount) != std::to_string(whole) && ++failures <= 10) {
            ADD_FAILURE() << whole << " written as " << asWritten(writeGeneral, amount);
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(CountTextTest, IsWhatTheStreamWrites) {
    for (const std::int64_t count :
         {std::int64_t{0}, std::int64_t{7}, std::int64_t{-1}, std::int64_t{10}, std::int64_t{99},
          std::int64_t{100}, std::int64_t{999}, std::int64_t{1000}, std::int64_t{9999},
          std::int64_t{10000}, std::int64_t{10203}, std::int64_t{99999999}, std::int64_t{100000000},
          std::int64_t{2147483647}, std::int64_t{-2147483648LL}, std::int64_t{2147483648LL},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(asWritten(writeCount, count), asTheStreamWritesIt(count));
    }
}

}  // namespace

namespace {

// The text a word holds, first byte lowest, as each way of storing it leaves
// it: the store of the machine's own order, and the byte-by-byte one that
// another byte order takes, which is checked here whatever the machine.
template <typename Word>
void expectStoredAs(Word text, const std::string& expected) {
    SCOPED_TRACE(expected);
    std::array<char, sizeof(Word)> stored{};
    numberText::storeText(stored.data(), text);
    EXPECT_EQ(std::string(stored.data(), stored.size()), expected);
    std::array<char, sizeof(Word)> byteByByte{};
    numberText::storeTextByteByByte(byteByByte.data(), text);
    EXPECT_EQ(std::string(byteByByte.data(), byteByByte.size()), expected);
}

TEST(StoredTextTest, PutsTheLowestByteFirstEitherWay) {
    expectStoredAs(std::uint16_t{0x3231}, "12");
    expectStoredAs(std::uint32_t{0x2b30652d}, "-e0+");
    expectStoredAs(std::uint64_t{0x3837363534333231}, "12345678");
    expectStoredAs(std::uint64_t{0x3030303030302e30}, "0.000000");
}

// The fast path's scaling: an amount's first digit's exponent and its six
// digits before the point. A wrong step here would only hand the amount to
// the library, which writes the same text, so it is checked step by step;
// each amount's scaled value is an exact product or far from a whole number.
struct Scaling {
    const char* label;
    double magnitude;
    std::int64_t exponent;
    std::uint64_t whole;  // the digits before the fixed point
};

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

class ScaledAmountTest : public testing::TestWithParam<Scaling> {};

TEST_P(ScaledAmountTest, HasSixDigitsBeforeThePoint) {
    ASSERT_TRUE(numberText::withinScaledRange(GetParam().magnitude));
    const numberText::ScaledAmount scaled = numberText::scaledToSixDigits(GetParam().magnitude);
    EXPECT_EQ(scaled.exponent, GetParam().exponent);
    EXPECT_EQ(scaled.fixedPoint >> numberText::fractionBits, GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(Amounts, ScaledAmountTest,
                         testing::Values(Scaling{"one", 1.0, 0, 100000},
                                         Scaling{"oneAndAHalf", 1.5, 0, 150000},
                                         Scaling{"ten", 10.0, 1, 100000},
                                         Scaling{"aHalf", 0.5, -1, 500000},
                                         Scaling{"sixNines", 999999.0, 5, 999999},
                                         Scaling{"aMillion", 1000000.0, 6, 100000},
                                         Scaling{"twoToTheSeventy", 0x1p70, 21, 118059},
                                         Scaling{"twoToTheMinusThirty", 0x1p-30, -10, 931322},
                                         Scaling{"largestOnThePath", 0x1p99, 29, 633825},
                                         Scaling{"leastOnThePath", 0x1p-99, -30, 157772}),
                         labelOf);

// The fast path takes amounts from 2^-99 to below 2^100, and no others.
TEST(ScaledRangeTest, IsFromTwoToTheMinus99ToBelowTwoToThe100) {
    EXPECT_TRUE(numberText::withinScaledRange(0x1p-99));
    EXPECT_FALSE(numberText::withinScaledRange(std::nextafter(0x1p-99, 0.0)));
    EXPECT_TRUE(numberText::withinScaledRange(std::nextafter(0x1p100, 0.0)));
    EXPECT_FALSE(numberText::withinScaledRange(0x1p100));
}

}  // namespace
