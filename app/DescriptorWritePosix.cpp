#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "app/DescriptorWrite.hpp"

int writeToDescriptor(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0) {
            return EIO;  // no progress and no reason: do not spin on it
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}
