#pragma once

// What the compiler is told of where a run spends its time, where it has
// measurably guessed wrong. A compiler without the attributes is given none.
#if __has_cpp_attribute(gnu::hot) && __has_cpp_attribute(gnu::noinline)
// The function a run spends its time in, kept a function of its own. GCC
// takes a function called once on main's way to run once, and the calls in
// its loop for unlikely ones, which it leaves out of line; a hot function has
// its loop made as the program's own.
#define TABLE_SERVICE_HOT [[gnu::hot, gnu::noinline]]
// A slow path, kept out of line: made inline in the middle of a request, its
// frame and the registers it needs cost every request.
#define TABLE_SERVICE_NOINLINE [[gnu::noinline]]
#else
#define TABLE_SERVICE_HOT
#define TABLE_SERVICE_NOINLINE
#endif
