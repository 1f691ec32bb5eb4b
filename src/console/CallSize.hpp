#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>

// The count of bytes one read or write asks the system to move. Windows'
// calls take and give their counts as int, so a larger block is moved in
// calls of INT_MAX bytes at most, each a short one the caller finishes; a
// count past it would make the call fail instead.
inline constexpr std::size_t largestCallSize = INT_MAX;

[[nodiscard]] constexpr unsigned callSize(std::size_t size) {
    return static_cast<unsigned>(std::min(size, largestCallSize));
}
