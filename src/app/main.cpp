#include <cstdlib>
#include <span>
#include <string_view>

#include "app/MemoryExhaustion.hpp"
#include "app/TableService.hpp"
#include "console/Console.hpp"
#include "console/SystemCalls.hpp"

int main(int argc, char** argv) {
    // Static, not on the stack: its two 64 KiB blocks are mapped with the
    // program, so that a process short of address space fails as it starts,
    // never later when the stack would grow over them.
    static Console console(
        [](std::span<char> into) { return readSome(standardInputDescriptor, into); },
        [](std::string_view bytes) { return writeSome(standardOutputDescriptor, bytes); },
        [](std::size_t count) { unread(standardInputDescriptor, count); },
        prepareStandardStreams());
    const ErrorOutput errors{
        [](std::string_view bytes) { return writeSome(standardErrorDescriptor, bytes); },
        errorsCharacterSet};
    const MemoryExhaustionExit onMemoryExhausted(console, errors.write);
    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    // The generator is left unseeded on purpose: its default sequence picks the
    // waiters, the same in every run.
    return runTableService(arguments.subspan(1), console, errors, [] {
        // NOLINTNEXTLINE(cert-msc30-c,cert-msc50-cpp)
        return std::rand();
    });
}
