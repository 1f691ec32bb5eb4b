#include "app/Dialogue.hpp"

#include "app/AnswerParsing.hpp"

Dialogue::Dialogue(InputBuffer& input, OutputBuffer& output) : words(input), out(output) {}

WordRead Dialogue::readThroughTooLong(WordRead read) {
    if (read == WordRead::tooLong && !words.skipRestOfWord()) {
        return WordRead::none;  // cut by a failed read: not an answer at all
    }
    return read;
}

template <typename Number, typename Parse>
std::optional<Number> Dialogue::ask(std::string_view prompt, Parse parse) {
    write(prompt);
    const WordRead read = readAnswer();
    if (read == WordRead::none) {
        return std::nullopt;
    }
    const std::optional<Number> number =
        read == WordRead::tooLong ? std::nullopt : parse(lastWord());
    if (!number) {
        write("Please enter a valid number\n");
    }
    return number;
}

std::optional<int> Dialogue::askCount(std::string_view prompt) {
    return ask<int>(prompt, parseCount);
}

std::optional<double> Dialogue::askPayment(std::string_view prompt) {
    return ask<double>(prompt, parsePayment);
}
