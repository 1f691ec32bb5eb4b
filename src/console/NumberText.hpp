#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A number as the output stream writes it by default, made without the
// stream's locale machinery.
class NumberText {
  public:
    [[nodiscard]] std::string_view view() const { return {chars.data(), size}; }

  private:
    friend NumberText countText(std::int64_t count);
    friend NumberText moneyText(double amount);

    std::array<char, 32> chars{};
    std::size_t size = 0;
};

// In decimal, with a minus sign when negative.
[[nodiscard]] NumberText countText(std::int64_t count);
// In the general notation with six significant digits and no trailing zeros
// (printf's %g): 50, 72.5, 0.333333, 2.14748e+10.
[[nodiscard]] NumberText moneyText(double amount);
