#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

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
        for (; bits > 0; --bits) {
            multiplyBy(2);
        }
        return *this;
    }
    // Times 10^power.
    constexpr BigWholeNumber& timesPowerOfTen(int power) {
        for (; power > 0; --power) {
            multiplyBy(decimalBase);
        }
        return *this;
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
    friend constexpr bool operator==(const BigWholeNumber& a, const BigWholeNumber& b) {
        return (a <=> b) == std::strong_ordering::equal;
    }

  private:
    static constexpr std::size_t limbCount = 8;
    static constexpr int limbBits = 32;
    static constexpr std::uint32_t decimalBase = 10;
    std::array<std::uint32_t, limbCount> limbs{};
};
