#include "app/Dialogue.hpp"

#include <istream>
#include <ostream>

#include "app/AnswerParsing.hpp"

namespace {

template <typename Number, typename Parse>
std::optional<Number> ask(Dialogue& dialogue, std::string_view prompt, Parse parse) {
    dialogue.writeLine(prompt);
    const auto word = dialogue.readWord();
    if (!word) {
        return std::nullopt;
    }
    const std::optional<Number> number = parse(*word);
    if (!number) {
        dialogue.writeLine("Please enter a valid number");
    }
    return number;
}

}  // namespace

Dialogue::Dialogue(std::istream& input, std::ostream& output) : in(input), out(output) {}

void Dialogue::writeLine(std::string_view line) const {
    out << line << std::endl;
}

std::optional<std::string> Dialogue::readWord() {
    std::string word;
    if (!(in >> word)) {
        return std::nullopt;
    }
    return word;
}

bool Dialogue::inputEnded() const {
    return in.fail();
}

std::optional<int> Dialogue::askCount(std::string_view prompt) {
    return ask<int>(*this, prompt, parseCount);
}

std::optional<double> Dialogue::askPayment(std::string_view prompt) {
    return ask<double>(*this, prompt, parsePayment);
}
