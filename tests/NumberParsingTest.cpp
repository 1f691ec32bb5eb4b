// Numbers read from text: counts and payments, as words of the dialogue,
// against the C library; and where a word ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/AnswerScanners.hpp"
#include "console/WordReader.hpp"
#include "numbers/DecimalWord.hpp"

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

// The payment a whole word says, scanned by the dialogue's scanner with a
// blank put after it; nothing where the word is not all that it scanned.
std::optional<double> parsePayment(std::string_view word) {
    std::string terminated(word);
    terminated += ' ';
    PaymentScan scan;
    if (scan(terminated.data()) != terminated.data() + word.size()) {
        return std::nullopt;
    }
    return scan.number();
}

// Every word the scanner finds a decimal, converted by the C library alone:
// the way the slow path takes where the standard library has no from_chars
// for double, tested here on every library.
std::optional<double> parsePaymentPortably(std::string_view word) {
    std::string terminated(word);
    terminated += ' ';
    DecimalWord decimal;
    if (scanDecimal(terminated.data(), decimal) != terminated.data() + word.size() ||
        !decimal.isNumber) {
        return std::nullopt;
    }
    return paymentDetail::nearestByTheCLibrary(word);
}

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
                    // Ten digits or more, with the digits either side of the range's ends.
                    CountWord{"000000000009", 9}, CountWord{"1000000009", 1000000009},
                    CountWord{"-1999999990", -1999999990}, CountWord{"000000000/", refused},
                    CountWord{"000000000:", refused}, CountWord{"+0000000000", 0},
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

// The way the dialogue reads a payment: scanned where it lies, a blank after
// it, short decimals made on the way and the rest read once it is whole.
TEST_P(PaymentWordTest, AcceptsTheSameAsItIsFound) {
    const std::string& word = GetParam().word;
    ASSERT_FALSE(word.empty() || std::any_of(word.begin(), word.end(), isBlank))
        << "no word the reader finds: a row of TextWithABlankIsNoPayment";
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
        PaymentWord{"1e2.5", refused}, PaymentWord{"0x1p3", refused}, PaymentWord{"inf", refused},
        PaymentWord{"-inf", refused}, PaymentWord{"infinity", refused}, PaymentWord{"nan", refused},
        PaymentWord{"NAN", refused}, PaymentWord{".", refused}, PaymentWord{"+.", refused},
        PaymentWord{"e5", refused}, PaymentWord{"5e", refused}, PaymentWord{"0x10", refused},
        PaymentWord{"1,5", refused}, PaymentWord{"abc", refused}, PaymentWord{"++1", refused},
        PaymentWord{"+-1", refused}, PaymentWord{"5.0.0", refused},
        // Either side of fifteen digits and of 2^53, where the fast path
        // ends; each value written as the compiler reads it.
        PaymentWord{"9007199254740991", 9007199254740991.0},
        PaymentWord{"9007199254740992", 9007199254740992.0},
        PaymentWord{"9007199254740993", 9007199254740993.0},
        PaymentWord{"9007199254740993e-2", 90071992547409.93},
        PaymentWord{"1844674407370955161.5", 1844674407370955161.5},
        PaymentWord{"123456789012345", 123456789012345.0},
        PaymentWord{"1234567890123456", 1234567890123456.0},
        PaymentWord{"0.12345678901234", 0.12345678901234},
        PaymentWord{"0.123456789012345", 0.123456789012345},
        PaymentWord{"9999999.99999999", 9999999.99999999},
        PaymentWord{"999999999999999.9", 999999999999999.9},
        PaymentWord{"0.000000000000001", 0.000000000000001},
        PaymentWord{"-.00000000000001", -.00000000000001},
        // Either side of an exponent of 22, where the fast path ends again.
        PaymentWord{"1e9", 1e9}, PaymentWord{"-1.5e-3", -1.5e-3}, PaymentWord{"+.5E+1", 5.0},
        PaymentWord{"123456789012345e7", 123456789012345e7}, PaymentWord{"1e22", 1e22},
        PaymentWord{"1e23", 1e23}, PaymentWord{"12.5e-21", 12.5e-21}, PaymentWord{"1e-23", 1e-23},
        PaymentWord{"1e0009", 1e9}, PaymentWord{"1234567890123456e1", 1234567890123456e1},
        PaymentWord{"9.999999999999999e1", 9.999999999999999e1}, PaymentWord{"-0e5", -0.0},
        PaymentWord{"1e-0", 1.0}, PaymentWord{"1e9x", refused},
        // The bytes either side of the digits, in the digits and in the exponent.
        PaymentWord{"2:", refused}, PaymentWord{"2/", refused}, PaymentWord{"2.:", refused},
        PaymentWord{"0e:", refused}, PaymentWord{"0e/", refused}, PaymentWord{"1e9:", refused},
        PaymentWord{"9e9", 9e9}, PaymentWord{"0.9e-9", 0.9e-9},
        // Twenty digits wrap in 64 bits, here to 1.
        PaymentWord{"18446744073709551617", 18446744073709551617.0}, PaymentWord{"1.5e", refused},
        PaymentWord{".e1", refused},
        // Exponents past 2^64, which would wrap to 1 in 64 bits.
        PaymentWord{"1e18446744073709551617", refused},
        PaymentWord{"1e-18446744073709551617", 0.0}),
    nameOf<double>);

// Clinger's fast path takes digits below 2^53 and exponents from -22 to 22,
// and no others: a word past either edge is the slow path's, which gives the
// same value, so the edges are checked on the scanned decimal itself.
TEST(PaymentFastPathTest, TakesDigitsBelow2To53AndExponentsUpTo22) {
    const auto onFastPath = [](const std::string& word) {
        const std::string terminated = word + " ";
        DecimalWord decimal;
        scanDecimal(terminated.data(), decimal);
        return isOnFastPath(decimal);
    };
    for (const char* const word : {"9007199254740991", "0009007199254740991", "123456789012345",
                                   "1e22", "1e-22", "12.5e21", "-5"}) {
        EXPECT_TRUE(onFastPath(word)) << word;
    }
    for (const char* const word :
         {"9007199254740992", "18446744073709551617", "1e23", "1e-23", "0.1e-22", ".", "1x"}) {
        EXPECT_FALSE(onFastPath(word)) << word;
    }
}

// Text that is empty or holds a blank is no payment, either way it is read;
// the dialogue's reader never hands such a word over.
TEST(PaymentTextTest, TextWithABlankIsNoPayment) {
    for (const char* const text : {" 1", "1 ", ""}) {
        SCOPED_TRACE(std::string("'") + text + "'");
        expectSamePayment(parsePayment(ExactWord(text).view()), refused);
        expectSamePayment(parsePaymentPortably(ExactWord(text).view()), refused);
    }
}

// Digits far past any a double reaches alone, which the exponent makes up
// for. A thousand: Wine's C library, which the Windows build's tests run on,
// gives 0 and infinity for these words with some 65,000 digits, while
// from_chars, which the program takes there, gives 1.
TEST(LongPaymentTest, TakesAnExponentThatMakesUpForItsDigits) {
    const std::string zeros(1000, '0');
    for (const std::string& word : {"0." + zeros + "1e" + std::to_string(zeros.size() + 1),
                                    "1" + zeros + "e-" + std::to_string(zeros.size())}) {
        SCOPED_TRACE(word.substr(0, 8) + "..." + word.substr(word.find('e')));
        expectSamePayment(parsePayment(word), 1.0);
        expectSamePayment(parsePaymentPortably(word), 1.0);
    }
}

// A word ends where `input >> word` ends it in the "C" locale, which the
// program never leaves: at the bytes std::isspace calls space, and no other.
TEST(WordEndTest, IsWhereTheStreamEndsAWord) {
    for (int byte = 0; byte <= UCHAR_MAX; ++byte) {
        EXPECT_EQ(isBlank(static_cast<char>(byte)), std::isspace(byte) != 0) << "byte " << byte;
    }
}

// What the C library makes of a word: the nearest double, or nothing for
// one that is not all a number or is too large for a double.
std::optional<double> byTheCLibrary(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

// Windows' C runtime (MinGW-w64's strtod, as Wine runs it) reads words of
// some 20,000 digits or more whose exponent brings them back into range as
// infinity (a word of 52,629 bytes worth -3.5e306 among them), where glibc's
// strtod and the standard library's from_chars agree on the nearest double.
// There it is no reference for such words, which the other platforms check.
#if defined(_WIN32)
constexpr bool cLibraryMisreadsLongWords = true;
#else
constexpr bool cLibraryMisreadsLongWords = false;
#endif
constexpr std::size_t longestWordReadRightEverywhere = 16384;

// A whole number in base 10^9, for the exact decimal of a halfway point
// between two doubles.
class WholeNumber {
  public:
    explicit WholeNumber(std::uint64_t value) {
        for (; value != 0; value /= base) {
            limbs.push_back(static_cast<std::uint32_t>(value % base));
        }
    }
    void multiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        for (; carry != 0; carry /= base) {
            limbs.push_back(static_cast<std::uint32_t>(carry % base));
        }
    }
    [[nodiscard]] std::string decimal() const {
        std::string text = std::to_string(limbs.back());
        for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
            const std::string digits = std::to_string(*limb);
            text += std::string(9 - digits.size(), '0') + digits;
        }
        return text;
    }

  private:
    static constexpr std::uint64_t base = 1'000'000'000;
    std::vector<std::uint32_t> limbs;
};

// The exact decimal of the point halfway between a positive finite double
// and the next one up: (2m + 1) * 2^(q - 1) for the double m * 2^q, written
// as digits times a power of ten.
std::string halfwayAbove(double value) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent
    constexpr int mantissaBits = std::numeric_limits<double>::digits;
    // Subnormals keep the least exponent and fewer bits.
    const int q =
        std::max(exponent - mantissaBits, std::numeric_limits<double>::min_exponent - mantissaBits);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, exponent - q));
    WholeNumber digits(2 * m + 1);
    const int power = q - 1;
    for (int i = 0; i < power; ++i) {
        digits.multiplyBy(2);
    }
    // 2^-n = 5^n / 10^n
    for (int i = 0; i < -power; ++i) {
        digits.multiplyBy(5);
    }
    return digits.decimal() + "e" + std::to_string(power < 0 ? power : 0);
}

// The decimal one unit of its last digit below the given digits, as many
// digits long (the digits are not all zeros).
std::string lessByOneUnit(std::string digits) {
    for (std::size_t at = digits.size(); at-- > 0;) {
        if (digits[at] != '0') {
            --digits[at];
            break;
        }
        digits[at] = '9';
    }
    return digits;
}

// Random decimal words: mostly short, as typed, now and then of any length up
// to the limit; with signs, points, and exponents about the edges, where the
// digits' own magnitude meets 1e308 or 1e-324.
std::vector<std::string> randomDecimals(std::mt19937_64& random, int count) {
    const auto below = [&random](std::uint64_t bound) { return random() % bound; };
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        const std::size_t length = below(50) == 0  ? 1 + below(maxWordLength - 8)
                                   : below(4) == 0 ? 1 + below(40)
                                                   : 1 + below(20);
        std::string digits;
        for (std::size_t digit = 0; digit < length; ++digit) {
            digits += static_cast<char>('0' + below(10));
        }
        if (below(2) == 0) {
            const std::size_t point = below(digits.size() + 1);
            digits = digits.substr(0, point) + '.' + digits.substr(point);
        }
        std::string word = std::array<const char*, 3>{"", "+", "-"}.at(below(3)) + digits;
        if (below(2) == 0) {
            const auto wholeDigits =
                static_cast<std::int64_t>(std::min(digits.find('.'), digits.size()));
            const std::int64_t edge = below(2) == 0 ? 308 : -324;
            const std::int64_t exponent =
                below(3) == 0 ? static_cast<std::int64_t>(below(60)) - 30
                              : edge - wholeDigits + static_cast<std::int64_t>(below(7)) - 3;
            word += std::array<const char*, 2>{"e", "E"}.at(below(2));
            word += exponent >= 0 && below(2) == 0 ? "+" : "";
            word += std::to_string(exponent);
        }
        if (word.size() <= maxWordLength) {
            words.push_back(word);
        }
    }
    return words;
}

// The halfway points between random positive finite doubles, from the
// tiniest to the largest, and the next ones up, with the decimals the least
// step either side of each, which decide the rounding.
std::vector<std::string> randomHalfways(std::mt19937_64& random, int count) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        double value = 0.0;
        do {
            value = std::bit_cast<double>(random() >> 1);
        } while (!std::isfinite(value) || value == 0.0);
        const std::string halfway = halfwayAbove(value);
        const std::size_t exponentAt = halfway.find('e');
        const std::string digits = halfway.substr(0, exponentAt);
        const int power = std::stoi(halfway.substr(exponentAt + 1));
        words.push_back(halfway);
        words.push_back(digits + "0000000001e" + std::to_string(power - 10));
        words.push_back(lessByOneUnit(digits) + "9e" + std::to_string(power - 1));
    }
    return words;
}

// The payment reader against the C library, bit for bit, in each of its
// ways: the counterpart of the number writer's test against the stream.
TEST(PaymentReaderRandomTest, ReadsAsTheCLibraryReads) {
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same words every run
    std::mt19937_64 random(20261225);
    std::vector<std::string> words = randomDecimals(random, 20000);
    const std::vector<std::string> halfways = randomHalfways(random, 2000);
    words.insert(words.end(), halfways.begin(), halfways.end());
    for (const std::string& word : words) {
        if (cLibraryMisreadsLongWords && word.size() > longestWordReadRightEverywhere) {
            continue;
        }
        SCOPED_TRACE(word.size() > 80
                         ? word.substr(0, 80) + "... (" + std::to_string(word.size()) + " bytes)"
                         : word);
        const std::optional<double> expected = byTheCLibrary(word);
        expectSamePayment(parsePayment(word), expected);
        expectSamePayment(parsePaymentPortably(word), expected);
        const ExactWord inBlock(word + ' ');
        PaymentScan scan;
        ASSERT_EQ(scan(inBlock.view().data()), inBlock.view().data() + word.size());
        expectSamePayment(scan.number(), expected);
        if (::testing::Test::HasFailure()) {
            break;  // the first word that differs is enough to show
        }
    }
}

}  // namespace
