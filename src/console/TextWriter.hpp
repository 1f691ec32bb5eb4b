#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "console/NumberText.hpp"

// Writes pieces of text straight into an output stream's buffer, without the
// sentry and locale work of an insertion per piece. A short write fails the
// stream as an insertion would, so that the dialogue stops reading.
class TextWriter {
  public:
    explicit TextWriter(std::ostream& output) : out(output) {}

    TextWriter& text(std::string_view piece) {
        const auto size = static_cast<std::streamsize>(piece.size());
        if (out.rdbuf()->sputn(piece.data(), size) != size) {
            out.setstate(std::ios::badbit);
        }
        return *this;
    }
    // In decimal, as the stream writes an integer by default.
    TextWriter& count(std::int64_t value) { return text(countText(value).view()); }
    // As the stream writes a double by default.
    TextWriter& money(double amount) { return text(moneyText(amount).view()); }

  private:
    std::ostream& out;
};
