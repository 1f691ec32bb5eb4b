#pragma once

#include <string_view>

// The one system call the program makes itself; each platform has its own
// file for it.

inline constexpr int standardOutputDescriptor = 1;

// Writes all the bytes to the descriptor, going on after interruptions and
// short writes; gives 0, or the errno of the write that failed.
[[nodiscard]] int writeToDescriptor(int descriptor, std::string_view bytes);
