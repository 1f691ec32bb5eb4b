#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <streambuf>
#include <string_view>

#include "console/SystemCalls.hpp"

// One write call on the output descriptor.
using WriteCall = std::function<Transfer(std::string_view bytes)>;

// A stream buffer over an output descriptor that holds up to 64 KiB and
// writes it when full or when flushed, going on after interruptions and short
// writes. A failed write fails every later one, so the stream fails, and the
// buffer keeps the system's reason. With carriage-return line ends it writes
// each newline as CR LF itself.
class OutputBuffer final : public std::streambuf {
  public:
    static constexpr std::size_t capacity = 65536;

    OutputBuffer(WriteCall writeCall, LineEnds lineEnds);

    // The errno of the first failed write, or 0.
    [[nodiscard]] int failure() const { return failed; }

  protected:
    int sync() override;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

  private:
    bool writeHeld();
    // Copies what fits of the bytes, newlines translated; gives how many it took.
    std::size_t hold(std::string_view bytes);

    WriteCall write;
    bool carriageReturns;
    int failed = 0;
    std::size_t used = 0;
    // Left unwritten until used: zeroing it would cost every start-up its pages.
    std::array<char, capacity> held;  // NOLINT(cppcoreguidelines-pro-type-member-init)
};
