#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/Inlining.hpp"
#include "console/NumberText.hpp"
#include "console/OutputBuffer.hpp"

// Writes the pieces of a line, text and numbers, straight into the output
// buffer's block. It keeps its place in local variables while it lives and
// hands it back as it ends, so that no piece reloads the buffer's state after
// the bytes before it were stored; numbers are made in place.
class TextWriter {
  public:
    explicit TextWriter(OutputBuffer& output)
        : out(output), cursor(output.next), room(output.inlineRoom) {}
    ~TextWriter() { handBack(); }
    TextWriter(const TextWriter&) = delete;
    TextWriter(TextWriter&&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    TextWriter& operator=(TextWriter&&) = delete;

    TextWriter& text(std::string_view piece) {
        if (piece.size() <= room) {
            OutputBuffer::copyBytes(cursor, piece.data(), piece.size());
            cursor += piece.size();
            room -= piece.size();
        } else {
            appendTheLongWay(piece);
        }
        return *this;
    }
    // In decimal, as a stream writes an integer by default.
    TextWriter& count(std::int64_t value) { return number(value, writeCount); }
    // As a stream writes a double by default.
    TextWriter& money(double amount) { return number(amount, writeMoney); }

  private:
    void handBack() {
        out.next = cursor;
        out.inlineRoom = room;
    }
    void takeBack() {
        cursor = out.next;
        room = out.inlineRoom;
    }
    // Where the block is full, or every byte must go the buffer's way.
    void appendTheLongWay(std::string_view piece) {
        handBack();
        out.appendAcrossWrites(piece);
        takeBack();
    }
    // A number made in the block where it has room for any, else the long way.
    template <typename Number>
    TextWriter& number(Number value, char* (*writeNumber)(char*, Number)) {
        if (room >= longestNumberText) {
            char* const end = writeNumber(cursor, value);
            room -= static_cast<std::size_t>(end - cursor);
            cursor = end;
        } else {
            handBack();
            appendNumber(out, value, writeNumber);
            takeBack();
        }
        return *this;
    }
    // The long way for a number, made out of line so that no caller needs a
    // place for its digits; defined for counts and amounts.
    template <typename Number>
    TABLE_SERVICE_APART static void appendNumber(OutputBuffer& output, Number value,
                                                 char* (*writeNumber)(char*, Number));

    OutputBuffer& out;
    char* cursor;
    std::size_t room;
};
