#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/Inlining.hpp"
#include "console/OutputBuffer.hpp"
#include "numbers/NumberText.hpp"

// Writes the pieces of a line, text and numbers, straight into the output
// buffer's block. It holds the buffer's space while it lives, in local
// variables, and commits what is left of it as it ends, so that no piece
// reloads the buffer's state after the bytes before it were stored; numbers
// are made in place. Nothing else may append to the buffer while it lives.
class TextWriter {
  public:
    explicit TextWriter(OutputBuffer& output) : out(output), space(output.reserve()) {}
    ~TextWriter() { out.commit(space); }
    TextWriter(const TextWriter&) = delete;
    TextWriter(TextWriter&&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    TextWriter& operator=(TextWriter&&) = delete;

    TextWriter& text(std::string_view piece) {
        if (piece.size() <= space.size) {
            std::memcpy(space.next, piece.data(), piece.size());
            space.next += piece.size();
            space.size -= piece.size();
        } else {
            appendOnTheSlowPath(piece);
        }
        return *this;
    }
    // In decimal, as a stream writes an integer by default.
    TextWriter& count(std::int64_t value) { return number(value, writeCount); }
    // As a stream writes a double by default.
    TextWriter& general(double amount) { return number(amount, writeGeneral); }

  private:
    // Where the block is full, or every byte must go the buffer's slow path.
    void appendOnTheSlowPath(std::string_view piece) {
        out.commit(space);
        out.append(piece);
        space = out.reserve();
    }
    // A number made in the block where it has space for any, else on the slow path.
    template <typename Number>
    TextWriter& number(Number value, char* (*writeNumber)(char*, Number)) {
        if (space.size >= longestNumberText) {
            char* const end = writeNumber(space.next, value);
            space.size -= static_cast<std::size_t>(end - space.next);
            space.next = end;
        } else {
            out.commit(space);
            appendNumber(out, value, writeNumber);
            space = out.reserve();
        }
        return *this;
    }
    // The slow path for a number, out of line so that no caller needs a
    // place for its digits; defined for counts and amounts.
    template <typename Number>
    TABLE_SERVICE_NOINLINE static void appendNumber(OutputBuffer& output, Number value,
                                                    char* (*writeNumber)(char*, Number));

    OutputBuffer& out;
    OutputBuffer::Space space;
};
