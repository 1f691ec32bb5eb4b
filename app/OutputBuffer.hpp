#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

// A stream buffer over an output descriptor: what is written is kept until
// the stream is flushed, then written with one system call. A failed write
// fails the stream, and the buffer keeps the system's reason.
class OutputBuffer final : public std::streambuf {
  public:
    explicit OutputBuffer(int outputDescriptor);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    OutputBuffer(OutputBuffer&&) = delete;
    OutputBuffer& operator=(OutputBuffer&&) = delete;
    ~OutputBuffer() override;

    // The system's text for the failed write, or nothing before a failure.
    [[nodiscard]] std::string failureReason() const;

  protected:
    int sync() override;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

  private:
    bool writePending();

    int descriptor;
    int failure = 0;  // the errno of the first failed write
    std::array<char, 65536> pending{};
};

// Why the stream could not be written, in the system's words where its buffer
// is an OutputBuffer that knows them.
[[nodiscard]] std::string outputFailureReason(const std::ostream& output);
