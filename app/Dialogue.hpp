#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// The console's side of the conversation: lines out, one word per answer in.
// A read that finds the input ended (or failed) answers nothing, and the
// stream stays failed, so the request in progress stops without writing more.
class Dialogue {
  public:
    Dialogue(std::istream& input, std::ostream& output);

    [[nodiscard]] std::ostream& output() const { return out; }
    void writeLine(std::string_view line) const;

    [[nodiscard]] std::optional<std::string> readWord();
    [[nodiscard]] bool inputEnded() const;

    // Writes the prompt and reads a number; a word that is not one is answered
    // with a message. Either way of failing gives no value.
    [[nodiscard]] std::optional<int> askCount(std::string_view prompt);
    [[nodiscard]] std::optional<double> askPayment(std::string_view prompt);

  private:
    std::istream& in;
    std::ostream& out;
};
