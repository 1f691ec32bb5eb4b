/*
 * Loops over a write call, dropping from the front what each call took, until nothing is left or
 * one fails.
 */
#include "console/WholeWrite.hpp"

#include <algorithm>
#include <cerrno>

int writeWhole(const WriteCall& write, std::string_view bytes) {
    while (!bytes.empty()) {
        const IoResult written = write(bytes);
        if (written.error == EINTR) {
            continue;
        }
        if (written.error != 0) {
            return written.error;
        }
        if (written.count == 0) {
            return EIO;
        }
        // The min keeps a count above the bytes left from overrunning the view.
        bytes.remove_prefix(std::min(written.count, bytes.size()));
    }
    return 0;
}
