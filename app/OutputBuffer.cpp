/*
 * Collects bytes in a fixed array and hands them to writeToDescriptor on a flush, when more is
 * written to a full array, or at destruction. These paths meet in writePending, and once it has
 * stored an errno nothing more is written.
 */
#include "app/OutputBuffer.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <system_error>

#include "app/DescriptorWrite.hpp"

OutputBuffer::OutputBuffer(int outputDescriptor) : descriptor(outputDescriptor) {
    setp(pending.data(), pending.data() + pending.size());
}

OutputBuffer::~OutputBuffer() {
    writePending();
}

std::string OutputBuffer::failureReason() const {
    return failure == 0 ? std::string{} : std::generic_category().message(failure);
}

bool OutputBuffer::writePending() {
    if (failure == 0 && pptr() != pbase()) {
        failure = writeToDescriptor(
            descriptor, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    }
    // Emptied after a failure too: those bytes are dropped, not tried again.
    setp(pending.data(), pending.data() + pending.size());
    return failure == 0;
}

int OutputBuffer::sync() {
    return writePending() ? 0 : -1;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
    if (!writePending()) {
        return traits_type::eof();
    }
    // Called with eof, overflow only makes room. Storing a byte needs no check, as writePending
    // has just emptied the array.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize OutputBuffer::xsputn(const char* bytes, std::streamsize count) {
    if (count <= epptr() - pptr()) {  // a line fits: the usual case
        std::copy_n(bytes, count, pptr());
        pbump(static_cast<int>(count));
        return count;
    }
    // With 10 bytes free and 30 to store, 10 are copied, the full array is written, and the other
    // 20 go to its start. A count returned short makes the stream fail.
    std::streamsize copied = 0;
    while (copied < count) {
        if (pptr() == epptr() && !writePending()) {
            break;
        }
        const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), count - copied);
        std::copy_n(bytes + copied, room, pptr());
        pbump(static_cast<int>(room));
        copied += room;
    }
    return copied;
}

std::string outputFailureReason(const std::ostream& output) {
    const auto* const buffer = dynamic_cast<const OutputBuffer*>(output.rdbuf());
    const std::string reason = buffer == nullptr ? std::string{} : buffer->failureReason();
    return reason.empty() ? "write error" : reason;
}
