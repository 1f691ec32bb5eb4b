/*
 * Puts a question to the output and turns the one-word answer into a number. Each read uses a
 * fresh scanner, which walks the word and then gives its value. An empty result means either no
 * word or a refused one, and only the refused one gets a message.
 */
#include "app/Dialogue.hpp"

#include "app/AnswerScanners.hpp"
#include "app/DialogueLines.hpp"
#include "console/TextWriter.hpp"

Dialogue::Dialogue(InputBuffer& input, OutputBuffer& output) : words(input), out(output) {}

WordRead Dialogue::readThroughTooLong(WordRead read) {
    if (read == WordRead::tooLong && !words.skipRestOfWord()) {
        return WordRead::none;  // cut by a failed read: not an answer at all
    }
    return read;
}

template <typename Number, typename Scanner>
std::optional<Number> Dialogue::ask(std::string_view prompt) {
    write(prompt);
    return readNumber<Number, Scanner>();
}

template <typename Number, typename Scanner>
std::optional<Number> Dialogue::readNumber() {
    Scanner scan;
    const WordRead read = readAnswer(scan);
    if (read == WordRead::none) {
        return std::nullopt;
    }
    // A word too long is refused without asking the scanner, even if it is all digits.
    const std::optional<Number> number = read == WordRead::tooLong ? std::nullopt : scan.number();
    if (!number) {
        write(lines::notANumber);
    }
    return number;
}

std::optional<int> Dialogue::askCount(std::string_view prompt) {
    return ask<int, CountScan>(prompt);
}

void Dialogue::writePaymentPrompt(double totalBill) const {
    TextWriter(out).text(lines::billShown).general(totalBill).text(lines::afterTheBill);
}

// Its prompt has a number between two texts, so it bypasses ask, which takes finished text.
std::optional<double> Dialogue::askPayment(double totalBill) {
    writePaymentPrompt(totalBill);
    return readNumber<double, PaymentScan>();
}
