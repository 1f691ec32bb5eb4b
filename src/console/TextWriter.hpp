#pragma once

#include <cstdint>
#include <string_view>

#include "console/NumberText.hpp"
#include "console/OutputBuffer.hpp"

// Writes pieces of text and numbers straight into the output buffer, each in
// one inline append.
class TextWriter {
  public:
    explicit TextWriter(OutputBuffer& output) : out(output) {}

    TextWriter& text(std::string_view piece) {
        out.append(piece);
        return *this;
    }
    // In decimal, as a stream writes an integer by default.
    TextWriter& count(std::int64_t value) { return text(countText(value).view()); }
    // As a stream writes a double by default.
    TextWriter& money(double amount) { return text(moneyText(amount).view()); }

  private:
    OutputBuffer& out;
};
