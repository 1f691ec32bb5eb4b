#pragma once

#include <functional>
#include <string_view>

#include "console/SystemCalls.hpp"

// One write call on a descriptor.
using WriteCall = std::function<IoResult(std::string_view bytes)>;

// Writes every byte through the call, going on after interruptions and short
// writes; gives 0, or the errno of the write that failed. A write that moves
// nothing and gives no reason fails too (EIO), rather than being tried for
// ever. Allocates nothing, so that it serves once memory has run out.
[[nodiscard]] int writeWhole(const WriteCall& write, std::string_view bytes);
