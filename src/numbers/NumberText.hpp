#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

// Numbers as the output stream writes them by default, made without the
// stream's locale machinery, straight into the place given, which must have
// space for longestNumberText bytes; each gives the end of what it wrote.
// Inline for the numbers a table mostly shows; the others are made out of
// line. How, and why the amounts are exact: NumberTextDetail.hpp.
inline constexpr std::size_t longestNumberText = 32;

#include "numbers/NumberTextDetail.hpp"

// In decimal, with a minus sign when negative. Inline for the short counts a
// table mostly has: the call would cost more than their digits.
inline char* writeCount(char* to, std::int64_t count) {
    if (count >= 0 && count < numberText::tenThousand) {
        return numberText::writeBelowTenThousand(static_cast<std::uint32_t>(count), to);
    }
    return numberText::writeOtherCount(to, count);
}

// In the general notation with six significant digits and no trailing zeros
// (printf's %g): 50, 72.5, 0.333333, 2.14748e+10. Inline for the amounts a
// table has: the fast path; zero, a carry into a seventh digit and the rest
// on the slow path.
inline char* writeGeneral(char* to, double amount) {
    using namespace numberText;
    const double magnitude = std::abs(amount);
    if (withinScaledRange(magnitude)) [[likely]] {
        const ScaledAmount scaled = scaledToSixDigits(magnitude);
        const std::uint64_t digits = (scaled.fixedPoint + oneHalf) >> fractionBits;
        if (digits - smallestSixDigits < oneMillion - smallestSixDigits &&
            !nearHalfway(scaled.fixedPoint)) [[likely]] {
            return writeSixDigits(std::signbit(amount),
                                  {static_cast<std::uint32_t>(digits), scaled.exponent}, to);
        }
    }
    return writeOtherGeneral(to, amount);
}
