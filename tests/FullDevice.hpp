#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

// An output stream buffer that takes the first `capacity` bytes, then fails
// like a full device.
class FullAfter : public std::streambuf {
  public:
    explicit FullAfter(std::size_t capacity) : room(capacity) {}

    [[nodiscard]] const std::string& taken() const { return bytes; }

  protected:
    int_type overflow(int_type c) override {
        if (room == 0 || traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::eof();
        }
        --room;
        bytes.push_back(traits_type::to_char_type(c));
        return c;
    }

  private:
    std::size_t room;
    std::string bytes;
};
