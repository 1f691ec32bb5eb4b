/*
 * Pairs each question with the one word that answers it. Prompts are flushed before the read, and
 * reads go through readName, which gives nothing once the output has failed. The two number
 * questions share ask and differ only in their parser.
 */
#include "app/Dialogue.hpp"

#include <istream>
#include <ostream>

#include "app/AnswerParsing.hpp"

namespace {

template <typename Number, typename Parse>
std::optional<Number> ask(Dialogue& dialogue, std::string_view prompt, Parse parse) {
    dialogue.writeLine(prompt);
    const auto word = dialogue.readAnswer();
    if (!word) {
        return std::nullopt;
    }
    // A word over the limit is no number, even if the part that was kept is all digits.
    const std::optional<Number> number = word->tooLong ? std::nullopt : parse(word->text);
    if (!number) {
        dialogue.writeLine("Please enter a valid number\n");
    }
    return number;
}

}  // namespace

Dialogue::Dialogue(std::istream& input, std::ostream& output) : words(input), out(output) {}

void Dialogue::writeLine(std::string_view line) const {
    out << line << std::flush;
}

std::optional<Word> Dialogue::readName() {
    // No one can answer a prompt they were not shown.
    return outputFailed() ? std::nullopt : words.readWord();
}

std::optional<Word> Dialogue::readAnswer() {
    auto word = readName();
    if (word && word->tooLong) {
        words.skipRestOfWord();
    }
    return word;
}

bool Dialogue::inputEnded() const {
    // Tests fail() and not eof(): a last word with no blank after it sets only eofbit, and it must
    // still be served.
    return words.stream().fail();
}

bool Dialogue::outputFailed() const {
    return out.fail();
}

std::optional<int> Dialogue::askCount(std::string_view prompt) {
    return ask<int>(*this, prompt, parseCount);
}

std::optional<double> Dialogue::askPayment(std::string_view prompt) {
    return ask<double>(*this, prompt, parsePayment);
}
