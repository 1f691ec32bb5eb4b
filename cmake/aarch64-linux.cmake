# 64-bit ARM Linux, cross-compiled; its tests run under qemu.
set(crossTriple aarch64-linux-gnu)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
