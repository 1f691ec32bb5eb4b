#pragma once

// Marks the function a run spends its time in, and keeps it a function of its
// own. GCC takes a function called once on main's way to run once, and the
// calls in its loop for unlikely ones, which it leaves out of line; a hot
// function has its loop made as the program's own. A compiler without the
// attributes is given none.
#if __has_cpp_attribute(gnu::hot) && __has_cpp_attribute(gnu::noinline)
#define TABLE_SERVICE_HOT [[gnu::hot, gnu::noinline]]
#else
#define TABLE_SERVICE_HOT
#endif
