#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "app/AnswerParsing.hpp"

namespace {

// A test name that shows the word: "+7" becomes "plus7".
std::string labelOf(const std::string& word, std::size_t index) {
    std::string label = "w" + std::to_string(index) + "_";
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

using CountWord = Word<int>;
using PaymentWord = Word<double>;
constexpr std::nullopt_t refused = std::nullopt;

class CountWordTest : public testing::TestWithParam<CountWord> {};

TEST_P(CountWordTest, AcceptsOnlyAWholeIntegerWord) {
    EXPECT_EQ(parseCount(GetParam().word), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Words, CountWordTest,
    testing::Values(CountWord{"7", 7}, CountWord{"007", 7}, CountWord{"+7", 7}, CountWord{"-7", -7},
                    CountWord{"0", 0}, CountWord{"-0", 0}, CountWord{"2147483647", INT_MAX},
                    CountWord{"-2147483648", INT_MIN}, CountWord{"2147483648", refused},
                    CountWord{"-2147483649", refused}, CountWord{"99999999999999999999", refused},
                    CountWord{"", refused}, CountWord{"+", refused}, CountWord{"-", refused},
                    CountWord{"+-1", refused}, CountWord{"-+1", refused}, CountWord{"--1", refused},
                    CountWord{"++1", refused}, CountWord{"abc", refused},
                    CountWord{"12abc", refused}, CountWord{"3.5", refused},
                    CountWord{"1e3", refused}, CountWord{"0x10", refused}, CountWord{" 1", refused},
                    CountWord{std::string("1\0", 2), refused}, CountWord{"\xd9\xa1", refused}),
    nameOf<int>);

class PaymentWordTest : public testing::TestWithParam<PaymentWord> {};

TEST_P(PaymentWordTest, AcceptsOnlyAWholeFiniteDecimalWord) {
    EXPECT_EQ(parsePayment(GetParam().word), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Words, PaymentWordTest,
    testing::Values(
        PaymentWord{"50", 50.0}, PaymentWord{"0", 0.0}, PaymentWord{".5", 0.5},
        PaymentWord{"5.", 5.0}, PaymentWord{"5.25", 5.25}, PaymentWord{"+5", 5.0},
        PaymentWord{"-1", -1.0}, PaymentWord{"-.5", -0.5}, PaymentWord{"1e2", 100.0},
        PaymentWord{"2.5E-1", 0.25}, PaymentWord{"007", 7.0}, PaymentWord{"1e308", 1e308},
        PaymentWord{"1e400", refused}, PaymentWord{"-1e400", refused},
        PaymentWord{"1e-400", refused}, PaymentWord{"inf", refused}, PaymentWord{"-inf", refused},
        PaymentWord{"infinity", refused}, PaymentWord{"nan", refused}, PaymentWord{"NAN", refused},
        PaymentWord{".", refused}, PaymentWord{"+.", refused}, PaymentWord{"e5", refused},
        PaymentWord{"5e", refused}, PaymentWord{"0x10", refused}, PaymentWord{"1,5", refused},
        PaymentWord{"abc", refused}, PaymentWord{"", refused}, PaymentWord{"++1", refused},
        PaymentWord{"+-1", refused}, PaymentWord{"5.0.0", refused}),
    nameOf<double>);

}  // namespace
