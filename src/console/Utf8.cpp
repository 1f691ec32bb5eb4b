#include "console/Utf8.hpp"

#include <algorithm>
#include <array>

namespace {

// UTF-8's well-formed byte sequences, as the Unicode standard tabulates them
// (section 3.9, table 3-7): each lead byte's range, the bits of the code
// point it carries, how many bytes its sequence has, and the range of the
// byte after it, which rules out overlong forms, surrogates and code points
// past U+10FFFF. Every later byte is a continuation byte, 0x80 to 0xbf.
struct Lead {
    unsigned char least;
    unsigned char most;
    unsigned char payload;
    std::size_t length;
    unsigned char secondLeast;
    unsigned char secondMost;
};
// NOLINTBEGIN(*-magic-numbers): the standard's table, as it stands there
constexpr std::array<Lead, 8> leads{{
    {0xc2, 0xdf, 0x1f, 2, 0x80, 0xbf},
    {0xe0, 0xe0, 0x0f, 3, 0xa0, 0xbf},
    {0xe1, 0xec, 0x0f, 3, 0x80, 0xbf},
    {0xed, 0xed, 0x0f, 3, 0x80, 0x9f},
    {0xee, 0xef, 0x0f, 3, 0x80, 0xbf},
    {0xf0, 0xf0, 0x07, 4, 0x90, 0xbf},
    {0xf1, 0xf3, 0x07, 4, 0x80, 0xbf},
    {0xf4, 0xf4, 0x07, 4, 0x80, 0x8f},
}};
// NOLINTEND(*-magic-numbers)
constexpr unsigned char firstMultiByte = 0x80;
constexpr unsigned char continuationLeast = 0x80;
constexpr unsigned char continuationMost = 0xbf;
constexpr unsigned char continuationPayload = 0x3f;
constexpr unsigned payloadBits = 6;

const Lead* leadOf(unsigned char byte) {
    const auto* const lead = std::find_if(leads.begin(), leads.end(), [byte](const Lead& each) {
        return byte >= each.least && byte <= each.most;
    });
    return lead == leads.end() ? nullptr : lead;
}

bool isContinuation(unsigned char byte) {
    return byte >= continuationLeast && byte <= continuationMost;
}

}  // namespace

std::optional<Character> firstCharacter(std::string_view text) {
    const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char leadByte = byteAt(0);
    if (leadByte < firstMultiByte) {
        return Character{leadByte, 1};
    }
    const Lead* const lead = leadOf(leadByte);
    if (lead == nullptr || text.size() < lead->length || byteAt(1) < lead->secondLeast ||
        byteAt(1) > lead->secondMost) {
        return std::nullopt;
    }
    char32_t codePoint = leadByte & lead->payload;
    for (std::size_t i = 1; i < lead->length; ++i) {
        if (!isContinuation(byteAt(i))) {
            return std::nullopt;
        }
        codePoint = (codePoint << payloadBits) | (byteAt(i) & continuationPayload);
    }
    return Character{codePoint, lead->length};
}

char* putCharacter(char32_t codePoint, char* to) {
    // The last code point of one, two and three bytes, and the marks of the
    // lead bytes of two, three and four (the standard's table 3-6).
    constexpr char32_t lastOneByte = 0x7f;
    constexpr char32_t lastTwoBytes = 0x7ff;
    constexpr char32_t lastThreeBytes = 0xffff;
    constexpr char32_t twoBytesLead = 0xc0;
    constexpr char32_t threeBytesLead = 0xe0;
    constexpr char32_t fourBytesLead = 0xf0;
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    const auto continuation = [byte](char32_t bits) {
        return byte(continuationLeast | (bits & continuationPayload));
    };
    if (codePoint <= lastOneByte) {
        *to++ = byte(codePoint);
        return to;
    }
    if (codePoint <= lastTwoBytes) {
        *to++ = byte(twoBytesLead | (codePoint >> payloadBits));
    } else if (codePoint <= lastThreeBytes) {
        *to++ = byte(threeBytesLead | (codePoint >> (2 * payloadBits)));
        *to++ = continuation(codePoint >> payloadBits);
    } else {
        *to++ = byte(fourBytesLead | (codePoint >> (3 * payloadBits)));
        *to++ = continuation(codePoint >> (2 * payloadBits));
        *to++ = continuation(codePoint >> payloadBits);
    }
    *to++ = continuation(codePoint);
    return to;
}

bool isCutCharacter(std::string_view text) {
    const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const Lead* const lead = leadOf(byteAt(0));
    if (lead == nullptr || text.size() >= lead->length) {
        return false;
    }
    if (text.size() > 1 && (byteAt(1) < lead->secondLeast || byteAt(1) > lead->secondMost)) {
        return false;
    }
    for (std::size_t i = 2; i < text.size(); ++i) {
        if (!isContinuation(byteAt(i))) {
            return false;
        }
    }
    return true;
}
