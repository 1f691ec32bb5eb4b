#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    const std::vector<std::string> argumentTexts = programArguments(argc, argv);
    std::vector<const char*> arguments;
    arguments.reserve(argumentTexts.size());
    for (const std::string& argument : argumentTexts) {
        arguments.push_back(argument.c_str());
    }
    // The generator is left unseeded on purpose: its default sequence picks the
    // waiters, the same in every run.
    return runTableService(arguments, console, errors, [] {
        // NOLINTNEXTLINE(cert-msc30-c,cert-msc50-cpp)
        return std::rand();
    });
}
