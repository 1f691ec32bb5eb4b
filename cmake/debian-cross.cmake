# Cross-compiles for another Linux machine with Debian's GCC for it, the one
# the including toolchain file names by its GNU triple (crossTriple). Its
# programs, the tests among them, run under qemu's user-mode emulator, with
# the machine's C and C++ libraries from Debian's cross packages.
set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${crossTriple}")

set(CMAKE_CXX_COMPILER ${crossTriple}-g++-12)

set(CMAKE_FIND_ROOT_PATH /usr/${crossTriple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR}-static -L /usr/${crossTriple})
