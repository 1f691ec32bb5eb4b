/*
 * Builds constant strings during compilation: an array is sized exactly, filled, then exposed as a
 * view. The arrays have static storage, so the views stay valid for the whole run. No null byte is
 * added, so readers must go by the view's size.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "numbers/DecimalDigits.hpp"

// Text joined once, at compile time, from constant pieces, and stored once.
namespace constantTextDetail {

// Pieces of 2 and 3 characters give an array of 5; an empty list of pieces does not compile.
template <const std::string_view&... pieces>
inline constexpr std::array<char, (pieces.size() + ...)> joinedBytes = [] {
    std::array<char, (pieces.size() + ...)> bytes{};
    auto at = bytes.begin();
    ((at = std::copy(pieces.begin(), pieces.end(), at)), ...);
    return bytes;
}();

template <int number>
constexpr std::size_t decimalSize() {
    std::size_t size = 0;
    putDecimal([&size](std::string_view digit) { size += digit.size(); }, number);
    return size;
}

template <int number>
inline constexpr std::array<char, decimalSize<number>()> decimalBytes = [] {
    std::array<char, decimalSize<number>()> bytes{};
    auto at = bytes.begin();
    // This second pass must yield as many bytes as decimalSize counted, since the array has no
    // spare room.
    putDecimal([&at](std::string_view digit) { at = std::copy(digit.begin(), digit.end(), at); },
               number);
    return bytes;
}();

}  // namespace constantTextDetail

// The pieces, one after the other.
template <const std::string_view&... pieces>
inline constexpr std::string_view joinedText{constantTextDetail::joinedBytes<pieces...>.data(),
                                             constantTextDetail::joinedBytes<pieces...>.size()};

// A number that is not negative, in decimal.
template <int number>
inline constexpr std::string_view decimalText{constantTextDetail::decimalBytes<number>.data(),
                                              constantTextDetail::decimalBytes<number>.size()};
