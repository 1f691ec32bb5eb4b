#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "app/WordInput.hpp"

// The console's side of the conversation: lines out, one word per answer in.
// A read that finds the input ended (or failed) answers nothing, and the
// stream stays failed, so the request in progress stops without writing more.
// Once the output has failed, nothing more is read.
class Dialogue {
  public:
    Dialogue(std::istream& input, std::ostream& output);

    [[nodiscard]] std::ostream& output() const { return out; }
    // The line ends in its newline, so that it goes out in one insertion.
    void writeLine(std::string_view line) const;

    // A name too long to keep is left unread past the limit.
    [[nodiscard]] std::optional<Word> readName();
    // A word too long to keep is read through, so the next answer follows it.
    [[nodiscard]] std::optional<Word> readAnswer();

    [[nodiscard]] bool inputEnded() const;
    [[nodiscard]] bool outputFailed() const;

    // Writes the prompt and reads a number; a word that is not one is answered
    // with a message. Either way of failing gives no value.
    [[nodiscard]] std::optional<int> askCount(std::string_view prompt);
    [[nodiscard]] std::optional<double> askPayment(std::string_view prompt);

  private:
    WordReader words;
    std::ostream& out;
};
