#pragma once

// Marks the function a run spends its time in. GCC takes a function called
// once on main's way to run once, and its loop's calls for unlikely ones,
// which it leaves out of line; a hot function's loop is made as the
// program's own. A compiler without the attribute is given none.
#if __has_cpp_attribute(gnu::hot)
#define TABLE_SERVICE_HOT [[gnu::hot]]
#else
#define TABLE_SERVICE_HOT
#endif
