#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Text exchanged with a Windows console, which reads and writes UTF-16, as
// the program's own UTF-8. Nothing here calls the system: the Windows file
// makes the calls, and these conversions are tested on every platform.

// The UTF-8 of UTF-16 text, such as a wide command line's argument; a
// surrogate without its partner becomes U+FFFD.
[[nodiscard]] std::string utf8OfUtf16(std::u16string_view units);

// What is typed at a console, read as UTF-16, handed on as UTF-8. A high
// surrogate that ends one read is held for the next, so that a character
// outside the Basic Multilingual Plane arrives whole; a surrogate without its
// partner becomes U+FFFD. Ctrl-Z as the first character of a line ends the
// input, as at Windows' own prompt; anywhere else it is a character like any
// other.
class TypedText {
  public:
    // The most one console read is asked for, as Python and Rust cap theirs:
    // an older console refuses a much larger call.
    static constexpr std::size_t mostUnits = 8192;
    // The most UTF-8 bytes a unit becomes, a held surrogate's included: 3 (a
    // character of the Basic Multilingual Plane, or U+FFFD), or 4 for a pair.
    static constexpr std::size_t mostBytesPerUnit = 3;

    // How many units a read may ask for to decode into `room` bytes.
    [[nodiscard]] static std::size_t unitsFor(std::size_t room);

    struct Decoded {
        std::size_t bytes = 0;  // written to the front of `into`
        bool inputEnded = false;
    };
    // The UTF-8 of the units read, after any surrogate held from the last
    // read, written to `into`, which has room for mostBytesPerUnit bytes a
    // unit and a held one: at most unitsFor(into.size()) units.
    [[nodiscard]] Decoded decode(std::u16string_view units, std::span<char> into);

  private:
    char16_t heldSurrogate = 0;
    bool atLineStart = true;
};

// What the program writes, as a console takes it: each run of valid UTF-8 as
// UTF-16, which the console shows as its characters, and each run of bytes
// that are not part of valid UTF-8 as they are, which the console shows as
// its output code page shows them. A sequence cut at the end of one write is
// held for the next, so that a character split across two blocks arrives
// whole.
class WrittenText {
  public:
    // The most one console write is given, as Python and Rust cap theirs.
    static constexpr std::size_t mostUnits = 8192;

    // One piece for the console: UTF-16 text for its wide call, or bytes that
    // are not UTF-8, as they are. Both are empty where all that was taken is
    // held. A piece lies in this object until the next call.
    struct Piece {
        std::u16string_view text;
        std::string_view bytes;
    };
    // The next piece of the bytes, taking what it uses from their front.
    [[nodiscard]] Piece next(std::string_view& bytes);

  private:
    // Converts the valid UTF-8 that starts the bytes, as much as fits.
    Piece convert(std::string_view& bytes);
    // Holds the bytes, a sequence cut by their end, and takes them all.
    void hold(std::string_view& bytes);

    std::array<char16_t, mostUnits> units{};
    static constexpr std::size_t longestSequence = 4;
    std::array<char, longestSequence> held{};
    std::size_t heldCount = 0;
};
