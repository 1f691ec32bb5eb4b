# IBM Z Linux (s390x), a big-endian machine, cross-compiled for the tests
# alone, which run under qemu: so that the code for the other byte order
# runs somewhere.
set(crossTriple s390x-linux-gnu)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
