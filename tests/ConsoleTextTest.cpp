// Text exchanged with a Windows console, converted on any platform: what is
// typed, read as UTF-16, handed on as UTF-8 (a surrogate pair split across
// reads, Ctrl-Z at the start of a line); what is written, as UTF-16 for the
// console and bytes that are no UTF-8 as they are (a sequence cut at the end
// of a write); and a wide argument as UTF-8.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "LabelledRows.hpp"
#include "console/ConsoleText.hpp"

namespace {

using labelledRows::labelOf;
using labelledRows::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest finds it

// UTF-8 spelled byte by byte, so that a row shows what it holds.
const std::string lukasz = "\xc5\x81ukasz";       // Łukasz
const std::string li = "\xe6\x9d\x8e";            // 李, U+674E
const std::string grinning = "\xf0\x9f\x98\x80";  // U+1F600, beyond the BMP
const std::string replacement = "\xef\xbf\xbd";   // U+FFFD
const std::u16string grinningUnits = {char16_t{0xd83d}, char16_t{0xde00}};

TEST(WideArgumentTest, IsItsUtf8) {
    EXPECT_EQ(utf8OfUtf16(u"--b\u00e4d"),
              "--b\xc3\xa4"
              "d");
    EXPECT_EQ(utf8OfUtf16(u"\u0141ukasz \u674e"), lukasz + " " + li);
    EXPECT_EQ(utf8OfUtf16(grinningUnits), grinning);
    EXPECT_EQ(utf8OfUtf16(u""), "");
}

// Each length of UTF-8 at both its ends.
TEST(WideArgumentTest, EachLengthAtItsBounds) {
    EXPECT_EQ(utf8OfUtf16(std::u16string{char16_t{0x7f}, char16_t{0x80}}), "\x7f\xc2\x80");
    EXPECT_EQ(utf8OfUtf16(std::u16string{char16_t{0x7ff}, char16_t{0x800}}),
              "\xdf\xbf\xe0\xa0\x80");
    EXPECT_EQ(utf8OfUtf16(std::u16string{char16_t{0xffff}}), "\xef\xbf\xbf");
    EXPECT_EQ(utf8OfUtf16(std::u16string{char16_t{0xd800}, char16_t{0xdc00}}), "\xf0\x90\x80\x80");
    EXPECT_EQ(utf8OfUtf16(std::u16string{char16_t{0xdbff}, char16_t{0xdfff}}), "\xf4\x8f\xbf\xbf");
}

TEST(WideArgumentTest, LoneSurrogateIsTheReplacementCharacter) {
    EXPECT_EQ(utf8OfUtf16(std::u16string{u'a', char16_t{0xd83d}}), "a" + replacement);
    EXPECT_EQ(utf8OfUtf16(std::u16string{char16_t{0xde00}, u'a'}), replacement + "a");
    EXPECT_EQ(utf8OfUtf16(std::u16string{char16_t{0xd83d}, u'a'}), replacement + "a");
}

// Reads given one after another, and what each hands on.
struct Reads {
    const char* label;
    std::vector<std::u16string> reads;
    std::vector<std::string> handedOn;  // "END" where the read ends the input
};

class TypedTextTest : public testing::TestWithParam<Reads> {};

TEST_P(TypedTextTest, HandsOnWhatWasTyped) {
    TypedText typed;
    std::vector<std::string> handedOn;
    for (const std::u16string& read : GetParam().reads) {
        std::string into((read.size() + 1) * TypedText::mostBytesPerUnit, '\0');
        const TypedText::Decoded decoded = typed.decode(read, into);
        handedOn.push_back(decoded.inputEnded ? "END" : into.substr(0, decoded.bytes));
    }
    EXPECT_EQ(handedOn, GetParam().handedOn);
}

const char16_t ctrlZ = 0x1a;

INSTANTIATE_TEST_SUITE_P(
    Reads, TypedTextTest,
    testing::Values(
        Reads{"aLine", {u"\u0141ukasz \u674e\r\n"}, {lukasz + " " + li + "\r\n"}},
        Reads{"pairSplitAcrossReads",
              {std::u16string{u'a', char16_t{0xd83d}}, std::u16string{char16_t{0xde00}, u'b'}},
              {"a", grinning + "b"}},
        Reads{"pairAloneSplit",
              {std::u16string{char16_t{0xd83d}}, std::u16string{char16_t{0xde00}}},
              {"", grinning}},
        Reads{"heldSurrogateWithoutPartner",
              {std::u16string{char16_t{0xd83d}}, u"x"},
              {"", replacement + "x"}},
        Reads{"loneLowSurrogate", {std::u16string{char16_t{0xde00}, u'\n'}}, {replacement + "\n"}},
        Reads{"ctrlZFirst", {std::u16string{ctrlZ, u'\r', u'\n'}}, {"END"}},
        Reads{"ctrlZAfterALine",
              {u"Ann\r\n", std::u16string{ctrlZ, u'\r', u'\n'}},
              {"Ann\r\n", "END"}},
        Reads{"ctrlZWithinALine", {std::u16string{u'A', ctrlZ, u'\r', u'\n'}}, {"A\x1a\r\n"}},
        Reads{"ctrlZWhereALongLineGoesOn",
              {u"abc", std::u16string{ctrlZ, u'\r', u'\n'}},
              {"abc", "\x1a\r\n"}},
        Reads{"ctrlZAfterAHeldSurrogate",
              {std::u16string{u'\n', char16_t{0xd83d}}, std::u16string{ctrlZ, u'\n'}},
              {"\n", replacement + "\x1a\n"}}),
    labelOf);

// The units a read may ask for fit the room even at their widest: a held
// surrogate without its partner, then characters of three bytes each.
TEST(TypedTextRoomTest, TheWidestUnitsFitTheRoom) {
    for (const std::size_t room : {std::size_t{3}, std::size_t{6}, std::size_t{7}, std::size_t{9},
                                   std::size_t{100}, std::size_t{65536}}) {
        SCOPED_TRACE(room);
        const std::size_t units = TypedText::unitsFor(room);
        EXPECT_LE(units, TypedText::mostUnits);
        TypedText typed;
        std::string into(room, '\0');
        const std::u16string held{u'\n', char16_t{0xd83d}};
        ASSERT_LE(held.size(), units == 0 ? held.size() : units + 1);
        if (units >= held.size()) {
            static_cast<void>(typed.decode(held, into));
        }
        const std::u16string widest(units, u'\uffff');
        EXPECT_LE(typed.decode(widest, into).bytes, room);
    }
    EXPECT_EQ(TypedText::unitsFor(65536), TypedText::mostUnits);
    EXPECT_EQ(TypedText::unitsFor(9), 2U);
    EXPECT_EQ(TypedText::unitsFor(3), 0U);
}

// One piece for the console, UTF-16 text or bytes as they are, spelled as
// "T:" and the text's UTF-8, or "B:" and the bytes.
std::string shown(const WrittenText::Piece& piece) {
    if (!piece.text.empty()) {
        return "T:" + utf8OfUtf16(piece.text);
    }
    return "B:" + std::string(piece.bytes);
}

// Every piece of each write in turn but the empty ones, which only hold what
// they take; and the text's units.
struct Pieces {
    std::vector<std::string> shown;
    std::u16string units;
};

Pieces piecesOf(const std::vector<std::string>& writes) {
    WrittenText written;
    Pieces pieces;
    for (const std::string& write : writes) {
        std::string_view bytes = write;
        while (!bytes.empty()) {
            const std::size_t before = bytes.size();
            const WrittenText::Piece piece = written.next(bytes);
            if (piece.text.empty() && piece.bytes.empty()) {
                EXPECT_LT(bytes.size(), before) << "a piece that gives nothing takes nothing";
                continue;
            }
            EXPECT_TRUE(piece.text.empty() || piece.bytes.empty());
            pieces.shown.push_back(shown(piece));
            pieces.units += piece.text;
        }
    }
    return pieces;
}

struct Writes {
    const char* label;
    std::vector<std::string> writes;
    std::vector<std::string> pieces;
};

class WrittenTextTest : public testing::TestWithParam<Writes> {};

TEST_P(WrittenTextTest, GoesToTheConsoleAsItsPieces) {
    EXPECT_EQ(piecesOf(GetParam().writes).shown, GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, WrittenTextTest,
    testing::Values(
        Writes{"ascii", {"Tip of waiter Ann: 0\r\n"}, {"T:Tip of waiter Ann: 0\r\n"}},
        Writes{"beyondAscii",
               {"Tip of waiter " + lukasz + ": " + li},
               {"T:Tip of waiter " + lukasz + ": " + li}},
        Writes{"notUtf8", {"Jos\x82 Bob"}, {"T:Jos", "B:\x82", "T: Bob"}},
        Writes{"notUtf8Run", {"a\x80\xff\xc0\x80z"}, {"T:a", "B:\x80\xff\xc0\x80", "T:z"}},
        Writes{"encodedSurrogate", {"\xed\xa0\x80."}, {"B:\xed\xa0\x80", "T:."}},
        Writes{"cutAtTheEndOfAWrite",
               {"ab\xc5",
                "\x81"
                "c"},
               {"T:ab", "T:\xc5\x81", "T:c"}},
        Writes{"fourBytesCutInTwo", {"\xf0\x9f", "\x98\x80!"}, {"T:" + grinning, "T:!"}},
        Writes{"cutAcrossThreeWrites", {"\xf0", "\x9f", "\x98\x80"}, {"T:" + grinning}},
        Writes{"cutNeverCompleted", {"a\xc5", "b"}, {"T:a", "B:\xc5", "T:b"}},
        Writes{"cutThenNotAContinuation", {"\xe6\x9d", "\xc5\x81"}, {"B:\xe6\x9d", "T:\xc5\x81"}},
        Writes{"notUtf8ThenACut", {"\x82\xc5", "\x81"}, {"B:\x82", "T:\xc5\x81"}},
        Writes{"cutAloneAtTheStart", {"\xe6", "\x9d\x8e"}, {"T:" + li}}),
    labelOf);

// A character beyond the BMP goes as its surrogate pair.
TEST(WrittenTextUnitsTest, CharacterBeyondTheBasicPlaneIsAPair) {
    EXPECT_EQ(piecesOf({"x" + grinning}).units, u"x" + grinningUnits);
}

// A long write goes in pieces of at most the console's most, a pair never
// split between two, every unit kept in order.
TEST(WrittenTextUnitsTest, LongWriteGoesInPiecesOfTheMost) {
    // One unit, then pairs: the console's most would end inside a pair.
    std::string text = "a";
    std::u16string expected = u"a";
    for (std::size_t i = 0; i < WrittenText::mostUnits; ++i) {
        text += grinning;
        expected += grinningUnits;
    }
    WrittenText written;
    std::string_view bytes = text;
    std::u16string units;
    std::size_t pieces = 0;
    while (!bytes.empty()) {
        const WrittenText::Piece piece = written.next(bytes);
        EXPECT_LE(piece.text.size(), WrittenText::mostUnits);
        EXPECT_FALSE(!piece.text.empty() && piece.text.back() >= 0xd800 &&
                     piece.text.back() < 0xdc00)
            << "a pair split between two pieces";
        units += piece.text;
        ++pieces;
    }
    EXPECT_GT(pieces, 1U);
    EXPECT_EQ(units, expected);
}

}  // namespace
