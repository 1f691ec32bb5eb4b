#include <io.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>

#include "app/DescriptorWrite.hpp"

// Through the C runtime, so that a descriptor in text mode writes each line
// end as the console and its files expect it.
int writeToDescriptor(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX));
        const int written = _write(descriptor, bytes.data(), count);
        if (written > 0) {
            // Text mode adds a CR before each LF; not every runtime leaves it out of the count.
            bytes.remove_prefix(std::min(static_cast<std::size_t>(written), bytes.size()));
        } else if (written == 0) {
            return EIO;  // no progress and no reason: do not spin on it
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}
