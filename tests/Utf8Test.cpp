// The decoding of UTF-8, against the Unicode standard's table of well-formed
// byte sequences (section 3.9, table 3-7): a character at each edge of every
// row, and a byte just outside the allowed range at each position after the
// lead.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "LabelledRows.hpp"
#include "console/Utf8.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

// The standard's table as it stands there: the lead bytes of a row, and the
// range each later byte must lie in.
struct Row {
    const char* label;
    unsigned char leadLeast;
    unsigned char leadMost;
    std::vector<std::pair<unsigned char, unsigned char>> following;
};

constexpr std::pair<unsigned char, unsigned char> continuation{0x80, 0xbf};

// The code point a well-formed sequence encodes, worked out from the bits as
// the standard's table 3-6 lays them out.
char32_t codePointOf(const std::string& bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const unsigned leadBits = bytes.size() == 2 ? 5 : bytes.size() == 3 ? 4 : 3;
    char32_t codePoint = lead & ((1U << leadBits) - 1);
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        codePoint = (codePoint << 6U) | (static_cast<unsigned char>(bytes[i]) & 0x3fU);
    }
    return codePoint;
}

// Every sequence made of the edges of the row's ranges.
std::vector<std::string> edgeSequences(const Row& row) {
    std::vector<std::string> sequences;
    for (const unsigned char lead : {row.leadLeast, row.leadMost}) {
        sequences.emplace_back(1, static_cast<char>(lead));
    }
    for (const auto& [least, most] : row.following) {
        std::vector<std::string> longer;
        for (const std::string& start : sequences) {
            for (const unsigned char byte : {least, most}) {
                longer.push_back(start + static_cast<char>(byte));
            }
        }
        sequences = longer;
    }
    return sequences;
}

class Utf8RowTest : public testing::TestWithParam<Row> {};

TEST_P(Utf8RowTest, DecodesEveryEdgeOfTheRow) {
    for (const std::string& bytes : edgeSequences(GetParam())) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const std::optional<Character> character = firstCharacter(bytes + "z");
        ASSERT_TRUE(character.has_value());
        EXPECT_EQ(character->codePoint, codePointOf(bytes));
        EXPECT_EQ(character->length, bytes.size());
    }
}

TEST_P(Utf8RowTest, RefusesAByteJustOutsideItsRange) {
    for (const std::string& bytes : edgeSequences(GetParam())) {
        for (std::size_t at = 1; at < bytes.size(); ++at) {
            const auto& [least, most] = GetParam().following[at - 1];
            for (const unsigned char outside :
                 {static_cast<unsigned char>(least - 1), static_cast<unsigned char>(most + 1)}) {
                std::string bad = bytes;
                bad[at] = static_cast<char>(outside);
                SCOPED_TRACE(testing::PrintToString(bad));
                EXPECT_FALSE(firstCharacter(bad).has_value());
                // Nor is it the start of one, cut at that byte or later.
                for (std::size_t end = at + 1; end < bytes.size(); ++end) {
                    EXPECT_FALSE(isCutCharacter(bad.substr(0, end)));
                }
            }
        }
    }
}

// A sequence cut short is no character, but is known for the start of one;
// the whole sequence is not.
TEST_P(Utf8RowTest, RefusesASequenceCutShort) {
    for (const std::string& bytes : edgeSequences(GetParam())) {
        for (std::size_t length = 1; length < bytes.size(); ++length) {
            SCOPED_TRACE(testing::PrintToString(bytes.substr(0, length)));
            EXPECT_FALSE(firstCharacter(bytes.substr(0, length)).has_value());
            EXPECT_TRUE(isCutCharacter(bytes.substr(0, length)));
        }
        EXPECT_FALSE(isCutCharacter(bytes)) << testing::PrintToString(bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8RowTest,
    testing::Values(Row{"twoBytes", 0xc2, 0xdf, {continuation}},
                    Row{"e0", 0xe0, 0xe0, {{0xa0, 0xbf}, continuation}},
                    Row{"e1ToEc", 0xe1, 0xec, {continuation, continuation}},
                    Row{"ed", 0xed, 0xed, {{0x80, 0x9f}, continuation}},
                    Row{"eeToEf", 0xee, 0xef, {continuation, continuation}},
                    Row{"f0", 0xf0, 0xf0, {{0x90, 0xbf}, continuation, continuation}},
                    Row{"f1ToF3", 0xf1, 0xf3, {continuation, continuation, continuation}},
                    Row{"f4", 0xf4, 0xf4, {{0x80, 0x8f}, continuation, continuation}}),
    labelOf);

TEST(Utf8LeadTest, AsciiIsOneByteAndOtherLeadsAreRefused) {
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        const std::string text{static_cast<char>(byte), '\x80', '\x80', '\x80'};
        const bool leads = (byte >= 0xc2 && byte <= 0xf4);
        if (byte < 0x80) {
            const std::optional<Character> character = firstCharacter(text);
            ASSERT_TRUE(character.has_value()) << byte;
            EXPECT_EQ(character->codePoint, byte);
            EXPECT_EQ(character->length, 1U);
        } else if (!leads) {
            EXPECT_FALSE(firstCharacter(text).has_value()) << byte;
        }
        EXPECT_EQ(isCutCharacter(text.substr(0, 1)), leads) << byte;
    }
}

}  // namespace
