#include <cstdlib>
#include <iostream>
#include <span>

#include "app/CommandLine.hpp"
#include "app/DescriptorWrite.hpp"
#include "app/OutputBuffer.hpp"
#include "app/RequestLoop.hpp"

int main(int argc, char** argv) {
    // Input needs no synchronisation with C's stdio; output bypasses it.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    // Each flush is one write to the descriptor, and a failed one is seen.
    OutputBuffer standardOutputBuffer(standardOutputDescriptor);
    std::ostream standardOutput(&standardOutputBuffer);

    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    if (const auto status = answerArguments(arguments.subspan(1), standardOutput, std::cerr)) {
        return *status;
    }
    // The generator is left unseeded on purpose: its default sequence picks the
    // waiters, the same in every run.
    return runRequestLoop(std::cin, standardOutput, std::cerr, [] {
        return std::rand() % 2 + 1;  // NOLINT(cert-msc30-c,cert-msc50-cpp)
    });
}
