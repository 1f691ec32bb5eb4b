#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/AnswerParsing.hpp"
#include "console/WordReader.hpp"

namespace {

// A test name that shows the word: "+7" becomes "plus7".
std::string labelOf(const std::string& word, std::size_t index) {
    std::string label = "w";
    label += std::to_string(index);
    label += '_';
    for (const char c : word) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            label += c;
        } else if (c == '+') {
            label += "plus";
        } else if (c == '-') {
            label += "minus";
        } else if (c == '.') {
            label += "point";
        } else {
            label += "x";
        }
    }
    return label;
}

// A word and the number it must give, if any.
template <typename Number>
struct Word {
    std::string word;
    std::optional<Number> number;
};

// Names the row in test output instead of dumping its bytes.
template <typename Number>
void PrintTo(const Word<Number>& row, std::ostream* os) {
    *os << testing::PrintToString(row.word);
}

template <typename Number>
std::string nameOf(const testing::TestParamInfo<Word<Number>>& row) {
    return labelOf(row.param.word, row.index);
}

// The word in a heap block of its own size and nothing after it, so that the
// sanitizers catch a parser reading past its end.
class ExactWord {
  public:
    explicit ExactWord(const std::string& word) : bytes(word.begin(), word.end()) {}
    [[nodiscard]] std::string_view view() const { return {bytes.data(), bytes.size()}; }

  private:
    std::vector<char> bytes;
};

using CountWord = Word<int>;
using PaymentWord = Word<double>;
constexpr std::nullopt_t refused = std::nullopt;

class CountWordTest : public testing::TestWithParam<CountWord> {};

TEST_P(CountWordTest, AcceptsOnlyAWholeIntegerWord) {
    EXPECT_EQ(parseCount(ExactWord(GetParam().word).view()), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Words, CountWordTest,
    testing::Values(CountWord{"7", 7}, CountWord{"007", 7}, CountWord{"+7", 7}, CountWord{"-7", -7},
                    CountWord{"0", 0}, CountWord{"-0", 0}, CountWord{"9", 9}, CountWord{"95", 95},
                    CountWord{"-9", -9}, CountWord{"2147483647", INT_MAX},
                    CountWord{"-2147483648", INT_MIN}, CountWord{"2147483648", refused},
                    CountWord{"-2147483649", refused}, CountWord{"99999999999999999999", refused},
                    CountWord{"", refused}, CountWord{"+", refused}, CountWord{"-", refused},
                    CountWord{"+-1", refused}, CountWord{"-+1", refused}, CountWord{"--1", refused},
                    CountWord{"++1", refused}, CountWord{"abc", refused},
                    CountWord{"12abc", refused}, CountWord{"3.5", refused},
                    CountWord{"1e3", refused}, CountWord{"0x10", refused}, CountWord{" 1", refused},
                    CountWord{std::string("1\0", 2), refused}, CountWord{"\xd9\xa1", refused},
                    // Either side of nine digits, where the reading changes its way.
                    CountWord{"999999999", 999999999}, CountWord{"-999999999", -999999999},
                    CountWord{"1000000000", 1000000000}, CountWord{"0000000000007", 7},
                    CountWord{"-0000000002147483648", INT_MIN}, CountWord{"12345678x", refused},
                    CountWord{"123456789x", refused}, CountWord{"1/", refused},
                    CountWord{"1:", refused},
                    // One byte, read the shortest way: the bytes either side of the digits.
                    CountWord{"/", refused}, CountWord{":", refused}, CountWord{"x", refused}),
    nameOf<int>);

class PaymentWordTest : public testing::TestWithParam<PaymentWord> {};

// Compares bit for bit, so that -0 is not taken for 0.
void expectSamePayment(const std::optional<double>& parsed, const std::optional<double>& expected) {
    ASSERT_EQ(parsed.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(*expected))
            << *parsed << " vs " << *expected;
    }
}

TEST_P(PaymentWordTest, AcceptsOnlyAWholeFiniteDecimalWord) {
    expectSamePayment(parsePayment(ExactWord(GetParam().word).view()), GetParam().number);
}

// The way taken where the library cannot convert a double itself.
TEST_P(PaymentWordTest, AcceptsTheSameWithTheCLibraryAlone) {
    expectSamePayment(parsePaymentPortably(ExactWord(GetParam().word).view()), GetParam().number);
}

// The way the dialogue reads a payment: walked where it lies, a blank after
// it, short decimals made on the way and the rest read once it is whole.
TEST_P(PaymentWordTest, AcceptsTheSameAsItIsFound) {
    const std::string& word = GetParam().word;
    if (word.empty() || std::any_of(word.begin(), word.end(), WordReader::isBlank)) {
        GTEST_SKIP() << "no word the reader finds";
    }
    const ExactWord inBlock(word + '\n');
    PaymentScan scan;
    EXPECT_EQ(scan(inBlock.view().data()), inBlock.view().data() + word.size());
    expectSamePayment(scan.number(), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Words, PaymentWordTest,
    testing::Values(
        PaymentWord{"50", 50.0}, PaymentWord{"0", 0.0}, PaymentWord{".5", 0.5},
        PaymentWord{"5.", 5.0}, PaymentWord{"5.25", 5.25}, PaymentWord{"+5", 5.0},
        PaymentWord{"-1", -1.0}, PaymentWord{"-.5", -0.5}, PaymentWord{"1e2", 100.0},
        PaymentWord{"2.5E-1", 0.25}, PaymentWord{"007", 7.0}, PaymentWord{"1e308", 1e308},
        PaymentWord{"1e400", refused}, PaymentWord{"-1e400", refused}, PaymentWord{"1e-400", 0.0},
        PaymentWord{"-1e-400", -0.0}, PaymentWord{"2.4e-324", 0.0},
        PaymentWord{"4.9e-324", std::numeric_limits<double>::denorm_min()},
        PaymentWord{"2.2250738585072014e-308", std::numeric_limits<double>::min()},
        PaymentWord{"9", 9.0}, PaymentWord{"95", 95.0}, PaymentWord{"9.5", 9.5},
        PaymentWord{"0.1", 0.1}, PaymentWord{"-0", -0.0}, PaymentWord{"1E+2", 100.0},
        PaymentWord{"+", refused}, PaymentWord{"-", refused}, PaymentWord{"1e+", refused},
        PaymentWord{"1e2.5", refused}, PaymentWord{"0x1p3", refused}, PaymentWord{" 1", refused},
        PaymentWord{"1 ", refused}, PaymentWord{"inf", refused}, PaymentWord{"-inf", refused},
        PaymentWord{"infinity", refused}, PaymentWord{"nan", refused}, PaymentWord{"NAN", refused},
        PaymentWord{".", refused}, PaymentWord{"+.", refused}, PaymentWord{"e5", refused},
        PaymentWord{"5e", refused}, PaymentWord{"0x10", refused}, PaymentWord{"1,5", refused},
        PaymentWord{"abc", refused}, PaymentWord{"", refused}, PaymentWord{"++1", refused},
        PaymentWord{"+-1", refused}, PaymentWord{"5.0.0", refused},
        // Either side of fifteen digits, where the reading changes its way;
        // each value written as the compiler reads it.
        PaymentWord{"123456789012345", 123456789012345.0},
        PaymentWord{"1234567890123456", 1234567890123456.0},
        PaymentWord{"0.12345678901234", 0.12345678901234},
        PaymentWord{"0.123456789012345", 0.123456789012345},
        PaymentWord{"9999999.99999999", 9999999.99999999},
        PaymentWord{"999999999999999.9", 999999999999999.9},
        PaymentWord{"0.000000000000001", 0.000000000000001},
        PaymentWord{"-.00000000000001", -.00000000000001},
        // Either side of an exponent that keeps a short decimal exact, where
        // the reading changes its way again.
        PaymentWord{"1e9", 1e9}, PaymentWord{"-1.5e-3", -1.5e-3}, PaymentWord{"+.5E+1", 5.0},
        PaymentWord{"123456789012345e7", 123456789012345e7}, PaymentWord{"1e22", 1e22},
        PaymentWord{"1e23", 1e23}, PaymentWord{"12.5e-21", 12.5e-21}, PaymentWord{"1e-23", 1e-23},
        PaymentWord{"1e0009", 1e9}, PaymentWord{"1234567890123456e1", 1234567890123456e1},
        PaymentWord{"9.999999999999999e1", 9.999999999999999e1}, PaymentWord{"-0e5", -0.0},
        PaymentWord{"1e-0", 1.0}, PaymentWord{"1e9x", refused}, PaymentWord{"1.5e", refused},
        PaymentWord{".e1", refused}),
    nameOf<double>);

}  // namespace
