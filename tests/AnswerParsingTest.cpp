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

struct CountWord {
    std::string word;
    std::optional<int> count;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const CountWord& row, std::ostream* os) {
    *os << testing::PrintToString(row.word);
}

class CountWordTest : public testing::TestWithParam<CountWord> {};

TEST_P(CountWordTest, AcceptsOnlyAWholeIntegerWord) {
    EXPECT_EQ(parseCount(GetParam().word), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Words, CountWordTest,
    testing::Values(CountWord{"7", 7}, CountWord{"007", 7}, CountWord{"+7", 7}, CountWord{"-7", -7},
                    CountWord{"0", 0}, CountWord{"-0", 0}, CountWord{"2147483647", INT_MAX},
                    CountWord{"-2147483648", INT_MIN}, CountWord{"2147483648", std::nullopt},
                    CountWord{"-2147483649", std::nullopt},
                    CountWord{"99999999999999999999", std::nullopt}, CountWord{"", std::nullopt},
                    CountWord{"+", std::nullopt}, CountWord{"-", std::nullopt},
                    CountWord{"+-1", std::nullopt}, CountWord{"-+1", std::nullopt},
                    CountWord{"--1", std::nullopt}, CountWord{"++1", std::nullopt},
                    CountWord{"abc", std::nullopt}, CountWord{"12abc", std::nullopt},
                    CountWord{"3.5", std::nullopt}, CountWord{"1e3", std::nullopt},
                    CountWord{"0x10", std::nullopt}, CountWord{" 1", std::nullopt},
                    CountWord{std::string("1\0", 2), std::nullopt},
                    CountWord{"\xd9\xa1", std::nullopt}),
    [](const testing::TestParamInfo<CountWord>& row) {
        return labelOf(row.param.word, row.index);
    });

struct PaymentWord {
    std::string word;
    std::optional<double> payment;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const PaymentWord& row, std::ostream* os) {
    *os << testing::PrintToString(row.word);
}

class PaymentWordTest : public testing::TestWithParam<PaymentWord> {};

TEST_P(PaymentWordTest, AcceptsOnlyAWholeFiniteDecimalWord) {
    EXPECT_EQ(parsePayment(GetParam().word), GetParam().payment);
}

INSTANTIATE_TEST_SUITE_P(
    Words, PaymentWordTest,
    testing::Values(PaymentWord{"50", 50.0}, PaymentWord{"0", 0.0}, PaymentWord{".5", 0.5},
                    PaymentWord{"5.", 5.0}, PaymentWord{"5.25", 5.25}, PaymentWord{"+5", 5.0},
                    PaymentWord{"-1", -1.0}, PaymentWord{"-.5", -0.5}, PaymentWord{"1e2", 100.0},
                    PaymentWord{"2.5E-1", 0.25}, PaymentWord{"007", 7.0},
                    PaymentWord{"1e308", 1e308}, PaymentWord{"1e400", std::nullopt},
                    PaymentWord{"-1e400", std::nullopt}, PaymentWord{"inf", std::nullopt},
                    PaymentWord{"-inf", std::nullopt}, PaymentWord{"infinity", std::nullopt},
                    PaymentWord{"nan", std::nullopt}, PaymentWord{"NAN", std::nullopt},
                    PaymentWord{".", std::nullopt}, PaymentWord{"+.", std::nullopt},
                    PaymentWord{"e5", std::nullopt}, PaymentWord{"5e", std::nullopt},
                    PaymentWord{"0x10", std::nullopt}, PaymentWord{"1,5", std::nullopt},
                    PaymentWord{"abc", std::nullopt}, PaymentWord{"", std::nullopt},
                    PaymentWord{"++1", std::nullopt}, PaymentWord{"+-1", std::nullopt},
                    PaymentWord{"5.0.0", std::nullopt}),
    [](const testing::TestParamInfo<PaymentWord>& row) {
        return labelOf(row.param.word, row.index);
    });

}  // namespace
