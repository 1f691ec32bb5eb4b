#pragma once

#include <optional>
#include <string_view>

#include "console/WordReader.hpp"
#include "numbers/CountParsing.hpp"
#include "numbers/PaymentParsing.hpp"

// Scanners for the word reader: each walks a word from its first byte to the
// blank after it, and then gives the number the word says.

// A count is read once its word is whole: most are one digit, which the
// parser takes at once.
struct CountScan : WordReader::WordScan {
    [[nodiscard]] std::optional<int> number() const { return parseCount(word()); }
};

// A payment is read as its word is scanned (scanPayment), and kept until the
// dialogue asks for it.
class PaymentScan {
  public:
    const char* operator()(const char* wordBegin) { return scanPayment(wordBegin, payment); }
    // What the word scanned last gives.
    [[nodiscard]] std::optional<double> number() const {
        return payment.isPayment ? std::optional<double>(payment.value) : std::nullopt;
    }

  private:
    ScannedPayment payment;
};
