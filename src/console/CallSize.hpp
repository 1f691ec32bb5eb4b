#pragma once

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>

#include "console/SystemCalls.hpp"

// The count of bytes one read or write asks the system to move. Windows'
// calls take and give their counts as int, so a larger block is moved in
// calls of INT_MAX bytes at most, each a short one the caller finishes; a
// count past it would make the call fail instead.
inline constexpr std::size_t largestCallSize = INT_MAX;

[[nodiscard]] constexpr unsigned callSize(std::size_t size) {
    return static_cast<unsigned>(std::min(size, largestCallSize));
}

// One call of the C runtime on Windows, `call(data, size)`, which takes and
// gives its count as int: asked for callSize(bytes) at most, it gives what it
// moved, a short count as short, or errno where it failed.
template <typename Call, typename Bytes>
[[nodiscard]] IoResult runtimeCall(const Call& call, Bytes bytes) {
    const int moved = call(bytes.data(), callSize(bytes.size()));
    return moved < 0 ? IoResult{0, errno} : IoResult{static_cast<std::size_t>(moved), 0};
}
