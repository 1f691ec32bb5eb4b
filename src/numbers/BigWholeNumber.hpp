#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "numbers/DecimalDigits.hpp"

// A whole number of up to 256 bits, for the compiler to check the number
// writer's constants against exact powers of two and ten. Compile-time only:
// nothing at run time uses it, and it checks nothing of its own overflow
// beyond what the checks need (their products stay below 2^200).
class BigWholeNumber {
  public:
    constexpr explicit BigWholeNumber(std::uint64_t value) {
        limbs.at(0) = static_cast<std::uint32_t>(value);
        limbs.at(1) = static_cast<std::uint32_t>(value >> limbBits);
    }

    constexpr BigWholeNumber& multiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> limbBits;
        }
        return *this;
    }
    // Times 2^bits.
    constexpr BigWholeNumber& shiftLeft(int bits) {
        const auto wholeLimbs = static_cast<std::size_t>(bits / limbBits);
        const int rest = bits % limbBits;
        for (std::size_t i = limbCount; i-- > 0;) {
            const std::uint64_t from = i >= wholeLimbs ? limbs.at(i - wholeLimbs) : 0;
            const std::uint64_t below = i > wholeLimbs ? limbs.at(i - wholeLimbs - 1) : 0;
            limbs.at(i) =
                static_cast<std::uint32_t>(((from << limbBits | below) << rest) >> limbBits);
        }
        return *this;
    }
    // Times 10^power, nine digits at a time.
    constexpr BigWholeNumber& timesPowerOfTen(int power) {
        constexpr int digitsAtOnce = 9;
        constexpr std::uint32_t billion = 1'000'000'000;
        for (; power >= digitsAtOnce; power -= digitsAtOnce) {
            multiplyBy(billion);
        }
        std::uint32_t rest = 1;
        for (; power > 0; --power) {
            rest *= decimalBase;
        }
        return multiplyBy(rest);
    }

    // The difference of the two, whichever is larger.
    friend constexpr BigWholeNumber distance(const BigWholeNumber& a, const BigWholeNumber& b) {
        const bool aLarger = (a <=> b) == std::strong_ordering::greater;
        const BigWholeNumber& larger = aLarger ? a : b;
        const BigWholeNumber& smaller = aLarger ? b : a;
        BigWholeNumber difference(0);
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbCount; ++i) {
            std::int64_t limb = std::int64_t{larger.limbs.at(i)} - smaller.limbs.at(i) - borrow;
            borrow = limb < 0 ? 1 : 0;
            limb += borrow << limbBits;
            difference.limbs.at(i) = static_cast<std::uint32_t>(limb);
        }
        return difference;
    }

    friend constexpr std::strong_ordering operator<=>(const BigWholeNumber& a,
                                                      const BigWholeNumber& b) {
        for (std::size_t i = limbCount; i-- > 0;) {
            if (a.limbs.at(i) != b.limbs.at(i)) {
                return a.limbs.at(i) <=> b.limbs.at(i);
            }
        }
        return std::strong_ordering::equal;
    }

  private:
    static constexpr std::size_t limbCount = 8;
    static constexpr int limbBits = 32;
    std::array<std::uint32_t, limbCount> limbs{};
};
