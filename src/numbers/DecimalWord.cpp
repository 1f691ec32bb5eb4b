#include "numbers/DecimalWord.hpp"

#include "base/Inlining.hpp"

TABLE_SERVICE_NOINLINE ExponentPart scanExponent(const char* at) {
    std::int64_t exponent = 0;
    bool exponentWhole = false;
    if (*at == 'e' || *at == 'E') {
        ++at;
        const bool negativeExponent = *at == '-';
        if (negativeExponent || *at == '+') {
            ++at;
        }
        const char* const exponentFrom = at;
        for (std::uint64_t digit = digitOf(*at); digit < decimalBase; digit = digitOf(*++at)) {
            if (exponent < decimalDetail::exponentCap) {
                exponent = exponent * decimalBase + static_cast<std::int64_t>(digit);
            }
        }
        exponentWhole = at != exponentFrom;
        exponent = negativeExponent ? -exponent : exponent;
    }
    const bool isNumber = exponentWhole && isBlank(*at);
    while (!isBlank(*at)) {
        ++at;
    }
    return {at, exponent, isNumber};
}
