/*
 * Converts UTF-16 to UTF-8 and back, carrying over what the end of a block cuts. Typed units go
 * through decode, which settles a surrogate held from the last read, holds a new one at the end
 * and gives the rest to putUtf8. Written bytes go through next, which settles a held sequence
 * first, then gives converted text or raw bytes and takes them off the front of its argument. Each
 * object holds the state of one stream, so its calls must follow the stream's order.
 */
#include "console/ConsoleText.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "console/Utf8.hpp"

namespace {

constexpr char16_t firstHighSurrogate = 0xd800;
constexpr char16_t firstLowSurrogate = 0xdc00;
constexpr char16_t lastLowSurrogate = 0xdfff;
constexpr char32_t replacementCharacter = 0xfffd;
constexpr char32_t firstBeyondBasicPlane = 0x10000;
constexpr unsigned surrogateBits = 10;
constexpr char16_t surrogatePayload = 0x3ff;
constexpr char16_t ctrlZ = 0x1a;

bool isHighSurrogate(char16_t unit) {
    return unit >= firstHighSurrogate && unit < firstLowSurrogate;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= firstLowSurrogate && unit <= lastLowSurrogate;
}

// Ten bits from each half: d83d and de00 carry 3d and 200, which make f600, and with 0x10000 added
// U+1F600.
char32_t joined(char16_t high, char16_t low) {
    return firstBeyondBasicPlane +
           ((static_cast<char32_t>(high & surrogatePayload) << surrogateBits) |
            (low & surrogatePayload));
}

// Writes the UTF-8 of the units, a high surrogate at their end included (it
// has no partner there), at `to`; gives where it ends.
char* putUtf8(std::u16string_view units, char* to) {
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char16_t unit = units[at];
        if (isHighSurrogate(unit) && at + 1 < units.size() && isLowSurrogate(units[at + 1])) {
            to = putCharacter(joined(unit, units[at + 1]), to);
            ++at;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            to = putCharacter(replacementCharacter, to);
        } else {
            to = putCharacter(unit, to);
        }
    }
    return to;
}

}  // namespace

std::string utf8OfUtf16(std::u16string_view units) {
    // Sized for the worst case, then cut to what was written; a pair takes four of the six bytes
    // its units are given.
    std::string text(units.size() * TypedText::mostBytesPerUnit, '\0');
    text.resize(static_cast<std::size_t>(putUtf8(units, text.data()) - text.data()));
    return text;
}

std::size_t TypedText::unitsFor(std::size_t room) {
    // One unit's room is kept back for a held surrogate, which may become a character of its own:
    // 10 bytes hold 3 units, so 2 may be read. Below 6 bytes the answer is 0.
    const std::size_t units = room / mostBytesPerUnit;
    return std::min(mostUnits, units == 0 ? 0 : units - 1);
}

TypedText::Decoded TypedText::decode(std::u16string_view units, std::span<char> into) {
    if (units.empty()) {
        return {};
    }
    // A held surrogate ended the last read, so that it ended no line.
    if (atLineStart && units.front() == ctrlZ) {
        // What follows Ctrl-Z in the same read is dropped.
        return {0, true};
    }
    // Noted before either end is trimmed below, which may leave no last unit to look at.
    atLineStart = units.back() == u'\n';
    char* to = into.data();
    if (heldSurrogate != 0) {
        if (isLowSurrogate(units.front())) {
            to = putCharacter(joined(heldSurrogate, units.front()), to);
            units.remove_prefix(1);
        } else {
            to = putCharacter(replacementCharacter, to);
        }
        heldSurrogate = 0;
    }
    // Empty here if the held surrogate's partner was the only unit read.
    if (!units.empty() && isHighSurrogate(units.back())) {
        heldSurrogate = units.back();
        units.remove_suffix(1);
    }
    to = putUtf8(units, to);
    return {static_cast<std::size_t>(to - into.data()), false};
}

WrittenText::Piece WrittenText::next(std::string_view& bytes) {
    if (heldCount > 0) {
        // The held start, and what follows it of the bytes, as far as a sequence goes.
        std::array<char, longestSequence> joinedBytes = held;
        const std::size_t added = std::min(bytes.size(), longestSequence - heldCount);
        std::copy_n(bytes.begin(), added, joinedBytes.begin() + heldCount);
        const std::string_view candidate(joinedBytes.data(), heldCount + added);
        if (const std::optional<Character> character = firstCharacter(candidate)) {
            // Only the bytes beyond the held ones come from the argument: with 2 held of a 3-byte
            // character, 1 is taken.
            bytes.remove_prefix(character->length - heldCount);
            heldCount = 0;
            std::string_view whole(candidate.substr(0, character->length));
            return convert(whole);
        }
        if (isCutCharacter(candidate)) {
            held = joinedBytes;
            heldCount = candidate.size();
            bytes.remove_prefix(added);
            return {};
        }
        // Never completed: its bytes are no UTF-8, and go as they are.
        const std::size_t count = std::exchange(heldCount, 0);
        // The new bytes stay untaken, so the next call judges them afresh.
        return {{}, {held.data(), count}};
    }
    if (firstCharacter(bytes)) {
        return convert(bytes);
    }
    if (isCutCharacter(bytes)) {
        hold(bytes);
        return {};
    }
    // Bytes that are no UTF-8, up to the next that starts a character.
    std::size_t count = 1;
    // Stops at a cut character too, so that the next call holds it instead of passing it on raw.
    while (count < bytes.size() && !firstCharacter(bytes.substr(count)) &&
           !isCutCharacter(bytes.substr(count))) {
        ++count;
    }
    const std::string_view notUtf8 = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return {{}, notUtf8};
}

WrittenText::Piece WrittenText::convert(std::string_view& bytes) {
    constexpr std::size_t mostUnitsACharacter = 2;
    std::size_t count = 0;
    // Stops while fewer than two units are free, so that a pair is never split between pieces.
    while (!bytes.empty() && count + mostUnitsACharacter <= units.size()) {
        const std::optional<Character> character = firstCharacter(bytes);
        if (!character) {
            break;  // the next piece starts there
        }
        if (character->codePoint < firstBeyondBasicPlane) {
            units.at(count++) = static_cast<char16_t>(character->codePoint);
        } else {
            const char32_t beyond = character->codePoint - firstBeyondBasicPlane;
            units.at(count++) =
                static_cast<char16_t>(firstHighSurrogate + (beyond >> surrogateBits));
            units.at(count++) =
                static_cast<char16_t>(firstLowSurrogate + (beyond & surrogatePayload));
        }
        bytes.remove_prefix(character->length);
    }
    return {{units.data(), count}, {}};
}

void WrittenText::hold(std::string_view& bytes) {
    std::copy(bytes.begin(), bytes.end(), held.begin());
    heldCount = bytes.size();
    bytes = {};
}
