#include "numbers/DecimalWord.hpp"

#include "base/Inlining.hpp"

namespace {

// The exponent's sign and digits, from the byte after its 'e': where they
// end, what they say, and whether there was a digit.
ExponentPart exponentAfterE(const char* at) {
    const bool negative = *at == '-';
    if (negative || *at == '+') {
        ++at;
    }
    const char* const digitsFrom = at;
    std::int64_t exponent = 0;
    for (std::uint64_t digit = digitOf(*at); digit < decimalBase; digit = digitOf(*++at)) {
        if (exponent < decimalDetail::exponentCap) {
            exponent = exponent * decimalBase + static_cast<std::int64_t>(digit);
        }
    }
    return {at, negative ? -exponent : exponent, at != digitsFrom};
}

}  // namespace

TABLE_SERVICE_NOINLINE ExponentPart scanExponent(const char* at) {
    ExponentPart part{at, 0, false};
    if (*at == 'e' || *at == 'E') {
        part = exponentAfterE(at + 1);
    }
    // Whatever else follows is part of the word, which is then no number.
    part.isNumber = part.isNumber && isBlank(*part.end);
    while (!isBlank(*part.end)) {
        ++part.end;
    }
    return part;
}
