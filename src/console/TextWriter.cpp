#include "console/TextWriter.hpp"

#include <array>

void TextWriter::appendCount(OutputBuffer& output, std::int64_t value) {
    std::array<char, longestNumberText> digits{};
    output.appendAcrossWrites({digits.data(), writeCount(digits.data(), value)});
}

void TextWriter::appendMoney(OutputBuffer& output, double amount) {
    std::array<char, longestNumberText> digits{};
    output.appendAcrossWrites({digits.data(), writeMoney(digits.data(), amount)});
}
