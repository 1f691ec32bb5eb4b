#pragma once

#include <optional>
#include <string_view>

#include "console/InputBuffer.hpp"
#include "console/OutputBuffer.hpp"
#include "console/WordReader.hpp"

// The console's side of the conversation: text out, one word per answer in.
// A read that finds the input ended (or failed) answers nothing, and nothing
// more comes, so the request in progress stops without writing more.
// Once the output has failed, no name and no request is read: a request under
// way takes its answers from what the input holds already, and the input
// reads no more.
class Dialogue {
  public:
    Dialogue(InputBuffer& input, OutputBuffer& output);

    [[nodiscard]] OutputBuffer& output() const { return out; }
    // Whole lines, each ended by its newline. Inline, so that a constant's
    // size is known where it is copied.
    void write(std::string_view lines) const { out.append(lines); }

    // Reads a waiter's name; one too long to keep is left unread past the limit.
    [[nodiscard]] WordRead readName(WordReader::WordScan& name) {
        // No one can answer a prompt they were not shown.
        return outputFailed() ? WordRead::none : words.readWord(name);
    }
    // Reads the word of the next request, as an answer.
    template <typename Scanner>
    [[nodiscard]] WordRead readRequest(Scanner& scan) {
        return outputFailed() ? WordRead::none : readAnswer(scan);
    }

    [[nodiscard]] bool inputEnded() const { return words.atEnd(); }
    [[nodiscard]] bool outputFailed() const { return out.failure() != 0; }

    // Writes the prompt and reads a number; a word that is not one is answered
    // with a message. Either way of failing gives no value.
    [[nodiscard]] std::optional<int> askCount(std::string_view prompt);
    // Shows the bill, asks how much of it will be paid and reads the payment;
    // a word that is not a number is answered as askCount answers it.
    [[nodiscard]] std::optional<double> askPayment(double totalBill);

  private:
    // Reads an answer, scanned by the scanner (see WordReader::readWord); one
    // too long to keep is read through, so that the next answer follows it.
    // Inline for the usual answer, a whole word.
    template <typename Scanner>
    [[nodiscard]] WordRead readAnswer(Scanner& scan) {
        const WordRead read = words.readWord(scan);
        if (read == WordRead::word) [[likely]] {
            return read;
        }
        return readThroughTooLong(read);
    }
    WordRead readThroughTooLong(WordRead read);
    // The bill's line, then the question of how much of it will be paid.
    void writePaymentPrompt(double totalBill) const;
    // Writes the prompt, then reads the answer.
    template <typename Number, typename Scanner>
    std::optional<Number> ask(std::string_view prompt);
    // Reads the answer to a question already written.
    template <typename Number, typename Scanner>
    std::optional<Number> readNumber();

    WordReader words;
    OutputBuffer& out;
};
